Files the dialog cannot write: the run record's name is taken by a folder, and where the
earlier attempts' files would be kept, a file stands. Each failure is named in the log and in
an "Error" box, what was there is left as it was, and the dialog ends with status 3.

  $ cp "$DATA/RcvrChar.dat" . && : > history && mkdir run.json
  $ printf 'clear\nselect R1\nrun\nwait\n' | rcvrchar --analyzer sim --yes > log.txt; echo "status $?"; grep -v '^Connect' log.txt
  status 3
  Analyzer: Velquor Technologies,T3872A,MY00000001,A.13.55.06
  This Characterization will run in two parts: first R channels, then port receivers.
  Accessories you will need:
  1)  RF cable with 3.5mm connectors (F-F)
  2)  3.5mm pad(s) totalling approximately 20dB
  Cal Started
  NOTE: IF overload and unleveled messages are expected.
  Started Cal R1
  [Connections] Connect cable to PORT 1.
  [Connections] Connect cable to PORT 1.
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  All requested cals complete, click Exit to apply.
  [Exit without finishing cal?] You have not successfully calibrated receiver(s): A, B, C, D, R2, R3, R4
  Do you really want to exit now? => Yes
  [Restart] Restarting TVA Application
  [Error] The run record was not written: Cannot write the run record ($WORK/run.json): Is a directory; any earlier file of that name is left as it was => OK
  ! rcvrchar: protocol waits counted by the virtual clock: 19.9 s
  $ printf 'clear\nselect R1\nrun\nwait\n' | rcvrchar --analyzer sim --yes > log.txt; echo "status $?"; grep -i -A2 'not written\|cannot' log.txt
  status 3
  File not written: Cannot keep the earlier FlashCommands.txt in $WORK/history/DATE-TIME: Not a directory
  [Error] Cannot keep the earlier FlashCommands.txt in $WORK/history/DATE-TIME: Not a directory
  
  The characterization stored in the analyzer is not affected. => OK
  --
  File not written: Cannot keep the earlier RcvrChar_AllMeasuredData_R1.csv in $WORK/history/DATE-TIME: Not a directory; the new attempt's file replaces it
  [Error] Cannot keep the earlier RcvrChar_AllMeasuredData_R1.csv in $WORK/history/DATE-TIME: Not a directory; the new attempt's file replaces it
  
  The characterization stored in the analyzer is not affected. => OK
  File not written: Cannot keep the earlier rcvrCharRaw_R1.txt in $WORK/history/DATE-TIME: Not a directory; the new attempt's file replaces it
  [Error] Cannot keep the earlier rcvrCharRaw_R1.txt in $WORK/history/DATE-TIME: Not a directory; the new attempt's file replaces it
  
  The characterization stored in the analyzer is not affected. => OK
  --
  [Error] The run record was not written: Cannot write the run record ($WORK/run.json): Is a directory; any earlier file of that name is left as it was => OK
  ! rcvrchar: protocol waits counted by the virtual clock: 20.05 s
  $ ls -F
  FlashCommands.txt
  RcvrChar.dat
  RcvrChar_AllMeasuredData_R1.csv
  analyzer-sim/
  backups/
  history
  log.txt
  rcvrCharRaw_R1.txt
  run.json/

Where the history folder cannot be made, the run record is still written in the working
folder; only its copy in the history is missing, and the box says so. The record gives the
status the dialog ends with.

  $ mkdir h && cd h && cp "$DATA/RcvrChar.dat" . && : > history && printf 'clear\nselect R1\nrun\nwait\n' | rcvrchar --analyzer sim --yes > log.txt; echo "status $?"; grep Error log.txt; grep -o '"exit_status": *[0-9]*' run.json; ls
  status 3
  [Error] The run record was written, but not its copy in the history: Cannot make the history folder $WORK/h/history/DATE-TIME: Not a directory => OK
  "exit_status": 3
  FlashCommands.txt
  RcvrChar.dat
  RcvrChar_AllMeasuredData_R1.csv
  analyzer-sim
  history
  log.txt
  rcvrCharRaw_R1.txt
  run.json
  ! rcvrchar: protocol waits counted by the virtual clock: 19.9 s
