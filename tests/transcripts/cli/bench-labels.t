The simulated operator cables a receiver by the "RCVR name IN" label the instructions name.
A data file that labels R1's input otherwise leaves R1 uncabled: every connection check
fails until the retries run out, and every retest of the bad data taken that way fails
again, until the run is quit with status 3.

  $ sed 's/""RCVR R1 IN""/""R1 INPUT""/' "$DATA/RcvrChar.dat" > RcvrChar.dat &&
  > printf 'clear\nselect R1\nrun\nwait\n' | rcvrchar --analyzer sim --yes > log.txt 2>&1; echo "status $?"
  status 3
  $ sed -n '1,/^Unattended/p' log.txt | sed -n '/^Started Cal R1/,$p'; grep -c '^Started Cal R1' log.txt; grep '^User aborted' log.txt
  Started Cal R1
  [Connections] Connect cable to PORT 1.
  Connect ** 20 ** pad to cable.
  Connect pad to "R1 INPUT" => OK
  [Check Connection] Receiver R1 In does not seem to be connected to source Port 1
  Please check connection
  Retry? (no will continue) => Yes
  [Check Connection] Receiver R1 In does not seem to be connected to source Port 1
  Please check connection
  Retry? (no will continue) => Yes
  [Check Connection] Receiver R1 In does not seem to be connected to source Port 1
  Please check connection
  Retry? (no will continue) => Yes
  [Check Connection] Receiver R1 In does not seem to be connected to source Port 1
  Please check connection
  Retry? (no will continue) => No
  Unattended: R1 connection already repeated 3 times (--max-retries), answered No
  4
  User aborted characterization due to bad data on receiver R1
