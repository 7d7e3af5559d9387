A PNG plot that cannot be written: the error names the file, the status is 1, and a picture
already there keeps what it held.

  $ cp "$FILES"/bad-input/measured.csv . && echo earlier > p.png
  $ rcvrchar plot measured.csv --frequency 10MHz -o nodir/p.png
  ! Cannot write plot file nodir/p.png
  [1]
  $ mkdir p.png.partial && : > p.png.partial/kept && rcvrchar plot measured.csv --frequency 10MHz -o p.png
  ! Cannot write plot file p.png
  [1]
  $ cat p.png && ls p.png.partial
  earlier
  kept
  $ rm -r p.png.partial && rcvrchar plot measured.csv --frequency 10MHz -o p.png && od -A d -t x1 -N 8 p.png
  Wrote p.png
  0000000 89 50 4e 47 0d 0a 1a 0a
  0000008

On a full disk the picture is begun beside the old one and fails part way: what was begun is
removed, and the old picture stays. (Qt's PNG writer keeps its row buffer when the write fails
part way, so a leak check is left out of this one run.)

  $ mkdir full
  $ unshare -m sh -c 'mount -t tmpfs -o size=4k tmpfs full && echo earlier > full/p.png && ASAN_OPTIONS=detect_leaks=0 rcvrchar plot measured.csv --frequency 10MHz -o full/p.png; echo "status $?"; ls -A full && cat full/p.png'
  status 1
  p.png
  earlier
  ! libpng error: Write Error
  ! Cannot write plot file full/p.png
