R1 measured again would replace what the flash holds; where no backup of that can be saved,
the flash keeps it, and the run says so and ends with status 3.

  $ cp "$DATA/RcvrChar.dat" . && printf 'clear\nselect R1\nrun\nwait\n' > dialog.txt
  $ rcvrchar --analyzer sim:default --yes < dialog.txt > /dev/null 2>&1; echo "status $?"; rcvrchar export > /dev/null && mv RcvrChar_R1_Exported.txt first.txt
  status 0
  $ : > backups && rcvrchar --analyzer sim:default --yes < dialog.txt > log.txt; echo "status $?"; grep -A1 'Error\|backup' log.txt
  status 3
  No backup could be saved of the characterization of R1: Cannot create the backup folder $WORK/backups/DATE-TIME-MY00000001: Not a directory. The stored characterization has not been replaced.
  [Error] No backup could be saved of the characterization of R1: Cannot create the backup folder $WORK/backups/DATE-TIME-MY00000001: Not a directory. The stored characterization has not been replaced. => OK
  Error in Cal
  All requested cals complete, click Exit to apply.
  ! rcvrchar: protocol waits counted by the virtual clock: 18.7 s
  $ rcvrchar export > /dev/null && cmp first.txt RcvrChar_R1_Exported.txt && echo "R1 as stored before"
  R1 as stored before
