A configuration whose last band lies below the first leaves nothing to sweep: the run stops
with an error that names the segments, and the run counts as failed.

  $ cp "$DATA/RcvrChar.dat" . && sed -i '1,30s/^maxband,6/maxband,0/' RcvrChar.dat && echo '{"options": "010,080"}' > s.json
  > printf 'Connections = OK\nExit without finishing cal? = Yes\nError = OK\n* = OK\n' > answers.txt
  $ printf 'clear\nselect R1\nrun\nwait\n' | rcvrchar --analyzer sim:s.json --answers answers.txt
  Analyzer: Velquor Technologies,T3872A,MY00000001,A.13.55.06
  This Characterization will run in two parts: first R channels, then port receivers.
  Accessories you will need:
  1)  RF cable with 3.5mm connectors (F-F)
  2)  3.5mm pad(s) totalling approximately 20dB
  Cal Started
  NOTE: IF overload and unleveled messages are expected.
  Started Cal R1
  [Connections] Connect cable to PORT 1.
  Connect ** 20 ** pad to cable.
  Connect pad to "RCVR R1 IN" => OK
  CNetworkAnalyzer::setsegments: segments 0 to -2 do not fit the segment lists (shortest list has 0 entries)
  [Error] CNetworkAnalyzer::setsegments: segments 0 to -2 do not fit the segment lists (shortest list has 0 entries) => OK
  Error in Cal
  All requested cals complete, click Exit to apply.
  [Exit without finishing cal?] You have not successfully calibrated receiver(s): A, B, C, D, R1, R2, R3, R4
  Do you really want to exit now? => Yes
  [Restart] Restarting TVA Application
  ! rcvrchar: protocol waits counted by the virtual clock: 3.05 s
  [3]
