On a terminal, typing that ends while a characterization is running leaves as the Exit button
does: the run is aborted, and the dialog ends with status 4. (Whether the run's first box was
shown before the input ended depends on timing, so it is not compared.)

  $ cp "$DATA/RcvrChar.dat" . && printf 'clear\nselect R1\nrun\n' |
  > script -qec "rcvrchar --analyzer sim --clock virtual >out.txt 2>err.txt; echo \$? >status.txt" /dev/null >/dev/null
  $ grep -o 'Aborting Characterization' out.txt; cat status.txt
  Aborting Characterization
  4
