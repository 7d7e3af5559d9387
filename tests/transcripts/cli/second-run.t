A second run in one session starts measuring at once: the analyzer is prepared (preset and
its channel set up) only before the first.

  $ cp "$DATA/RcvrChar.dat" . && printf 'clear\nselect R1\nrun\nwait\nclear\nselect R2\nrun\nwait\n' | rcvrchar --analyzer sim --yes --clock virtual --trace trace.txt > log.txt 2>&1; echo "status $?"
  > grep -a -E '^Cal Complete|cals complete' log.txt; grep -a -c 'Application.preset' trace.txt
  status 0
  Cal Complete
  All requested cals complete, click Exit to apply.
  Cal Complete
  All requested cals complete, click Exit to apply.
  1

R1 measured twice more in one session is backed up before each run; the session's run record
names the later backup, the one that holds what the second run replaced.

  $ printf 'clear\nselect R1\nrun\nwait\nclear\nselect R1\nrun\nwait\n' | rcvrchar --analyzer sim --yes --clock virtual > log.txt 2>&1; echo "status $?"
  > ls backups | wc -l; grep -A1 '"backups"' run.json | grep -c "$(ls backups | tail -n 1)"
  status 0
  2
  1
