A receiver whose sweep holds six frequencies, all of them bad: the box lists each of the six
under every criterion they fail, with nothing left over to count.

  $ cp "$DATA/RcvrChar.dat" . && sed -i -e '1,30s/^maxband,6/maxband,2/' -e '1,60s/^,2,500000000,2500000000,21,10/,2,500000000,2500000000,6,10/' RcvrChar.dat
  > echo '{"options": "010,080", "faults": {"bad_data": {"A": 1}}}' > s.json
  > printf 'Connections = OK\nReload TVA cals and continue now? = Yes\nReload now? = Yes\nDelete previous calibrations? = Yes\nExit without finishing cal? = Yes\nCharacterization data issue! = Quit\nError = OK\n* = OK\n' > answers.txt
  $ printf 'clear\nselect R1,A\nrun\nwait\n' | rcvrchar --analyzer sim:s.json --answers answers.txt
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
  Connect ** 20 ** pad to cable.
  Connect pad to "RCVR R1 IN" => OK
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  First set of cals complete, will apply the cals to finish.
  [Reload TVA cals and continue now?] The cal will automatically reload cals on the TVA before calibrating receiver(s): A
  Would you like to continue? => Yes
  [Reload now?] The cal will automatically reload cal data from flash before calibrating the selected receiver(s).
  Would you like to continue? => Yes
  Cal Started
  NOTE: IF overload and unleveled messages are expected.
  Started Cal A
  [Connections] Connect cable from PORT 1 to "RCVR A IN" (with no pad). => OK
  Almost Done with Cal
  Writing Cal File
  .
  [Characterization data issue!] The characterization data just taken for receiver A appears to be bad.  Please select an action:
  6 frequencies fail the bad-connection criteria:
  - compression does not grow from one level to the next: 0.5 GHz, 0.9 GHz, 1.3 GHz, 1.7 GHz, 2.1 GHz, 2.5 GHz
  - compression overshoots the next level: 0.5 GHz, 0.9 GHz, 1.3 GHz, 1.7 GHz, 2.1 GHz, 2.5 GHz => Quit
  User aborted characterization due to bad data on receiver A
  [Error] User aborted characterization due to bad data on receiver A => OK
  Error in Cal
  All requested cals complete, click Exit to apply.
  [Exit without finishing cal?] You have not successfully calibrated receiver(s): A, B, C, D, R2, R3, R4
  Do you really want to exit now? => Yes
  [Restart] Restarting TVA Application
  ! rcvrchar: protocol waits counted by the virtual clock: 22.9 s
  [3]
