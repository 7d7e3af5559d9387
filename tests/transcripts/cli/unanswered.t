A box nobody answers stops the program with status 4 and names the box. When the box is the
running characterization's, the run ends as an abort does: the summary, taken once the
worker has ended, counts it as a failed run, and nothing after it is measured or stored.

  $ cp "$DATA/RcvrChar.dat" . && printf 'Reload now? = Yes\n' > answers.txt
  $ printf 'clear\nselect R1\nrun\nwait\n' | rcvrchar --analyzer sim:default --answers answers.txt --json
  Analyzer: Velquor Technologies,T3872A,MY00000001,A.13.55.06
  This Characterization will run in two parts: first R channels, then port receivers.
  Accessories you will need:
  1)  RF cable with 3.5mm connectors (F-F)
  2)  3.5mm pad(s) totalling approximately 20dB
  Cal Started
  NOTE: IF overload and unleveled messages are expected.
  Started Cal R1
  {"receivers":[{"name":"R1","selected":true,"state":"nothing stored"},{"name":"R2","selected":false,"state":"nothing stored"},{"name":"R3","selected":false,"state":"nothing stored"},{"name":"R4","selected":false,"state":"nothing stored"},{"name":"A","selected":false,"state":"nothing stored"},{"name":"B","selected":false,"state":"nothing stored"},{"name":"C","selected":false,"state":"nothing stored"},{"name":"D","selected":false,"state":"nothing stored"}],"run_failed":true,"write_failed":false,"status":4,"workdir":"$WORK","analyzer":"Velquor Technologies,T3872A,MY00000001,A.13.55.06"}
  ! rcvrchar: no answer for the box [Connections] Connect cable to PORT 1.
  ! Connect ** 20 ** pad to cable.
  ! Connect pad to "RCVR R1 IN"
  ! (no rule answers the caption "Connections")
  ! rcvrchar: protocol waits counted by the virtual clock: 0.85 s
  [4]
  $ ls && grep -E '"outcome"|"exit_status"' run.json
  FlashCommands.txt
  RcvrChar.dat
  analyzer-sim
  answers.txt
  history
  run.json
        "outcome": "not characterized",
    "exit_status": 4

The dialog's own box (the deferred receivers' note, before any worker starts) stops it the
same way.

  $ printf 'Connections = OK\n' > answers.txt
  $ printf 'clear\nselect R1,A\nrun\nwait\n' | rcvrchar --analyzer sim:default --answers answers.txt --json
  Analyzer: Velquor Technologies,T3872A,MY00000001,A.13.55.06
  This Characterization will run in two parts: first R channels, then port receivers.
  Accessories you will need:
  1)  RF cable with 3.5mm connectors (F-F)
  2)  3.5mm pad(s) totalling approximately 20dB
  {"receivers":[{"name":"R1","selected":true,"state":"nothing stored"},{"name":"R2","selected":false,"state":"nothing stored"},{"name":"R3","selected":false,"state":"nothing stored"},{"name":"R4","selected":false,"state":"nothing stored"},{"name":"A","selected":false,"state":"nothing stored"},{"name":"B","selected":false,"state":"nothing stored"},{"name":"C","selected":false,"state":"nothing stored"},{"name":"D","selected":false,"state":"nothing stored"}],"run_failed":false,"write_failed":false,"status":4,"workdir":"$WORK","analyzer":"Velquor Technologies,T3872A,MY00000001,A.13.55.06"}
  ! rcvrchar: no answer for the box [Some Cals Deferred] NOTE: The following receivers will be calibrated later, following a reload of cal data from flash: A
  ! (no rule answers the caption "Some Cals Deferred")
  ! rcvrchar: protocol waits counted by the virtual clock: 0.2 s
  [4]
