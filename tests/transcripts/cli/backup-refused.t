A new characterization replaces a stored one only after a backup of the old one is saved. When
the backup folder cannot be made (here backups is a file), the receiver fails, the message
says the stored characterization was kept.

  $ cp "$DATA/RcvrChar.dat" . && printf 'clear\nselect R1\nrun\nwait\n' | rcvrchar --analyzer sim --yes --clock virtual > first.txt 2>&1; echo "status $?"
  > cp analyzer-sim/flash/RCVRCHAR/R1.bin first.bin && rm -rf backups && : > backups
  > printf 'clear\nselect R1\nrun\nwait\n' | rcvrchar --analyzer sim --yes --clock virtual > log.txt 2>&1; echo "status $?"
  > grep -a 'backup' log.txt; cmp first.bin analyzer-sim/flash/RCVRCHAR/R1.bin && echo "flash unchanged"
  status 0
  status 3
  No backup could be saved of the characterization of R1: Cannot create the backup folder $WORK/backups/DATE-TIME-MY00000001: Not a directory. The stored characterization has not been replaced.
  [Error] No backup could be saved of the characterization of R1: Cannot create the backup folder $WORK/backups/DATE-TIME-MY00000001: Not a directory. The stored characterization has not been replaced. => OK
  flash unchanged
