The operator declines the reload that the deferred port receiver needs: R1 is characterized,
A stays selected and uncharacterized. Asked whether to exit without finishing, the operator
first stays (the dialog goes on), then leaves at the second Exit.

  $ cp "$DATA/RcvrChar.dat" . && printf 'Reload TVA cals and continue now? = No\nExit without finishing cal? = No, Yes\n* = OK\n' > answers.txt
  $ printf 'clear\nselect R1,A\nrun\nwait\nexit\n' | rcvrchar --analyzer sim --answers answers.txt --json | grep -v '^Connect'
  Analyzer: Velquor Technologies,T3872A,MY00000001,A.13.55.06
  This Characterization will run in two parts: first R channels, then port receivers.
  Accessories you will need:
  1)  RF cable with 3.5mm connectors (F-F)
  2)  3.5mm pad(s) totalling approximately 20dB
  [Some Cals Deferred] NOTE: The following receivers will be calibrated later, following a reload of cal data from flash: A => OK
  Cal(s) to complete after reload: A
  Cal Started
  NOTE: IF overload and unleveled messages are expected.
  Started Cal R1
  [Connections] Connect cable to PORT 1.
  [Connections] Connect cable to PORT 1.
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  First set of cals complete, will apply the cals to finish.
  [Reload TVA cals and continue now?] The cal will automatically reload cals on the TVA before calibrating receiver(s): A
  Would you like to continue? => No
  [Exit without finishing cal?] You have not successfully calibrated receiver(s): A, B, C, D, R2, R3, R4
  Do you really want to exit now? => No
  [Exit without finishing cal?] You have not successfully calibrated receiver(s): A, B, C, D, R2, R3, R4
  Do you really want to exit now? => Yes
  [Restart] Restarting TVA Application
  {"receivers":[{"name":"R1","selected":false,"state":"characterized"},{"name":"R2","selected":false,"state":"nothing stored"},{"name":"R3","selected":false,"state":"nothing stored"},{"name":"R4","selected":false,"state":"nothing stored"},{"name":"A","selected":true,"state":"nothing stored"},{"name":"B","selected":false,"state":"nothing stored"},{"name":"C","selected":false,"state":"nothing stored"},{"name":"D","selected":false,"state":"nothing stored"}],"run_failed":false,"write_failed":false,"status":0,"workdir":"$WORK","analyzer":"Velquor Technologies,T3872A,MY00000001,A.13.55.06"}
  ! rcvrchar: protocol waits counted by the virtual clock: 19.9 s
