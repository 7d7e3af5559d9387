On a terminal, typing that ends while a characterization is running leaves as the Exit button
does: the run is aborted, and the box it was waiting on fails the dialog with status 4.

  $ cp "$DATA/RcvrChar.dat" . && printf 'clear\nselect R1\nrun\n' |
  > script -qec "rcvrchar --analyzer sim --clock virtual >out.txt 2>err.txt; echo \$? >status.txt" /dev/null >/dev/null
  $ grep -o 'Aborting Characterization' out.txt; cat status.txt; grep -c 'no answer for the box \[Connections\]' err.txt
  Aborting Characterization
  4
  1
