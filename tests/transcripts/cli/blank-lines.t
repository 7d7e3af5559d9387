On a terminal, blank lines typed at the dialog's commands, empty or only spaces, do nothing:
no command, no complaint, and the list stays as it was.

  $ cp "$DATA/RcvrChar.dat" . && printf 'clear\nselect R2\n\n   \nlist\nexit\n' |
  > script -qec "rcvrchar --analyzer sim --clock virtual >out.txt 2>err.txt; echo \$? >status.txt" /dev/null >/dev/null
  $ { tail -n +33 out.txt && cat status.txt err.txt; }
    [ ] 4  R4
    [ ] 5  A
    [ ] 6  B
    [ ] 7  C
    [ ] 8  D
  Please select the receivers to characterize
    [ ] 1  R1
    [x] 2  R2
    [ ] 3  R3
    [ ] 4  R4
    [ ] 5  A
    [ ] 6  B
    [ ] 7  C
    [ ] 8  D
  0
  rcvrchar: protocol waits counted by the virtual clock: 0.2 s
