A chart as PNG is drawn by the desktop program rcvrchar-gui beside rcvrchar, which plot hands
every one of its options: the picture is the one rcvrchar-gui draws when called directly with
them, at the size asked for (the PNG header holds width and height). When the program beside
rcvrchar cannot be started, plot says why.

  $ cp "$DATA/RcvrChar.dat" . && for i in 1 2; do printf 'clear\nselect R1\nrun\nwait\n' | rcvrchar --analyzer sim --yes --clock virtual > /dev/null 2>&1; echo "run $i: status $?"; done
  run 1: status 0
  run 2: status 0

  $ export QT_QPA_PLATFORM=offscreen
  > rcvrchar plot rcvrCharRaw_R1.txt -o a.png --view phase --width 640 --height 420 --compare-backup
  > rcvrchar-gui plot rcvrCharRaw_R1.txt --output b.png --view phase --width 640 --height 420 --compare-backup
  > cmp a.png b.png && od -An -tu1 -j16 -N8 a.png
  > rcvrchar plot rcvrCharRaw_R1.txt -o c.png --compare backups/*/RcvrChar_R1.dat --width 700 --height 500
  > rcvrchar-gui plot rcvrCharRaw_R1.txt --output d.png --compare backups/*/RcvrChar_R1.dat --width 700 --height 500
  > cmp c.png d.png && od -An -tu1 -j16 -N8 c.png
  > rcvrchar plot RcvrChar_AllMeasuredData_R1.csv -o e.png --frequency 600MHz --width 520 --height 380
  > rcvrchar-gui plot RcvrChar_AllMeasuredData_R1.csv --output f.png --frequency 600MHz --width 520 --height 380
  > cmp e.png f.png && od -An -tu1 -j16 -N8 e.png
  Wrote a.png
  Wrote b.png
     0   0   2 128   0   0   1 164
  Wrote c.png
  Wrote d.png
     0   0   2 188   0   0   1 244
  Wrote e.png
  Wrote f.png
     0   0   2   8   0   0   1 124

  $ mkdir solo solo/rcvrchar-gui && cp "$(command -v rcvrchar)" solo/ && solo/rcvrchar plot rcvrCharRaw_R1.txt -o e.png
  ! rcvrchar plot: cannot start rcvrchar-gui: Permission denied
  [1]

The desktop window gets the analyzer options given to rcvrchar --gui, and a PNG chart every
plot option, in this order (a stand-in rcvrchar-gui here prints what it was handed).

  $ mkdir shim && cp "$(command -v rcvrchar)" shim/ && printf '#!/bin/sh\necho "$@"\n' > shim/rcvrchar-gui && chmod +x shim/rcvrchar-gui
  > shim/rcvrchar --gui --workdir w --analyzer sim:faults --timeout 7.5 --sim-state st --clock real --trace t.txt
  > shim/rcvrchar --gui
  > shim/rcvrchar plot rcvrCharRaw_R1.txt -o x.png --compare-backup --view phase --width 640 --height 480
  > shim/rcvrchar plot rcvrCharRaw_R1.txt -o y.png --compare backups/*/RcvrChar_R1.dat
  > shim/rcvrchar plot RcvrChar_AllMeasuredData_R1.csv -o z.png --frequency 1GHz
  --workdir w --analyzer sim:faults --timeout 7.5 --sim-state st --clock real --trace t.txt
  --workdir . --analyzer sim --timeout 10
  plot rcvrCharRaw_R1.txt --output x.png --view phase --width 640 --height 480 --compare-backup
  plot rcvrCharRaw_R1.txt --output y.png --view power --width 1000 --height 600 --compare backups/DATE-TIME-MY00000001/RcvrChar_R1.dat
  plot RcvrChar_AllMeasuredData_R1.csv --output z.png --view power --width 1000 --height 600 --frequency 1GHz

A chart's header names the instrument from the run record beside the file; a damaged record
only leaves the instrument out.

  $ rcvrchar plot rcvrCharRaw_R1.txt -o good.svg && grep -o 'T3872A[^<]*' good.svg
  > echo '{' > run.json && rcvrchar plot rcvrCharRaw_R1.txt -o bad.svg && grep -o 'serial[^<]*' bad.svg; grep -o 'data of[^<]*' bad.svg
  Wrote good.svg
  T3872A, serial MY00000001, data of TIME, rcvrCharRaw_R1.txt
  Wrote bad.svg
  serial not recorded, data of TIME, rcvrCharRaw_R1.txt
  data of TIME, rcvrCharRaw_R1.txt

A file dated beyond what the clock can count (after 2262) is still drawn, with its date unknown.

  $ touch -d 2300-01-01 rcvrCharRaw_R1.txt && rcvrchar plot rcvrCharRaw_R1.txt -o late.svg && grep -o 'data of[^<]*' late.svg
  Wrote late.svg
  data of unknown date, rcvrCharRaw_R1.txt
