A pad of the wrong size on R2: declining the connection retry leads to the power-ratio check,
whose box repeats the cabling instructions. Answering Yes has the operator fit the pad those
instructions name, so the ratio reads right on the retry and the run goes on. Answered No, the
pad stays wrong, and the delay line's check asks once more.

  $ cp "$DATA/RcvrChar.dat" . && echo '{"faults": {"wrong_pad_db": {"R2": 10}}}' > pad.json &&
  > printf 'Check Connection = No\nUnexpected power ratio reading = Yes\nExit without finishing cal? = Yes\n* = OK\n' > yes.txt &&
  > sed 's/reading = Yes/reading = No/' yes.txt > no.txt
  $ printf 'clear\nselect R2\nrun\nwait\n' | rcvrchar --analyzer sim:pad.json --answers yes.txt 2>/dev/null | sed -n '/Started Cal R2/,/Cal Complete/p'
  Started Cal R2
  [Connections] Connect cable to PORT 2.
  Connect ** 20 ** pad to cable.
  Connect pad to "RCVR R2 IN" => OK
  [Check Connection] Receiver R2 In does not seem to be connected to source Port 2
  Please check connection
  Retry? (no will continue) => No
  [Unexpected power ratio reading] Expected power ratio: 20 +/- 5 dB
  Power ratio read: 9.86479
  Check connections, connection instructions were: 
  
  Connect cable to PORT 2.
  Connect ** 20 ** pad to cable.
  Connect pad to "RCVR R2 IN"
  
  Retry? (no will continue) => Yes
  [Connections] Connect cable to PORT 2.
  Connect one port of Lossy Delay Line 40317-11012 to cable.
  Connect other port of Delay Line directly to "RCVR R2 IN" => OK
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  $ printf 'clear\nselect R2\nrun\nwait\n' | rcvrchar --analyzer sim:pad.json --answers no.txt 2>/dev/null | grep -c 'Unexpected power ratio'
  2
