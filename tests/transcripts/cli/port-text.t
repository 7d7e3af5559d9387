A receiver's port text in RcvrChar.dat names the port, the ratio and, after a second comma,
where the operator cables the source. A port text without a comma stops that receiver's
characterization with a message that quotes it; one without the destination still measures,
and the operator's instructions end without a place to
cable to.

  $ sed 's/^,R1,"Port 1,R1\/A,""RCVR R1 IN"""/,R1,"Port 1"/' "$DATA/RcvrChar.dat" > RcvrChar.dat
  > printf 'clear\nselect R1\nrun\nwait\n' | rcvrchar --analyzer sim --yes --clock virtual > log.txt 2>&1; echo "status $?"
  > grep -a 'port text' log.txt
  status 3
  The port text "Port 1" of receiver R1 does not start with a port followed by a comma
  [Error] The port text "Port 1" of receiver R1 does not start with a port followed by a comma => OK

  $ mkdir two && cd two && sed 's/^,R1,"Port 1,R1\/A,""RCVR R1 IN"""/,R1,"Port 1,R1\/A"/' "$DATA/RcvrChar.dat" > RcvrChar.dat
  > printf 'clear\nselect R1\nrun\nwait\n' | rcvrchar --analyzer sim --yes --clock virtual > log.txt 2>&1; echo "status $?"
  > grep -a -A2 '^\[Connections\]' log.txt
  status 3
  [Connections] Connect cable to PORT 1.
  Connect ** 20 ** pad to cable.
  Connect pad to  => OK
  --
  [Connections] Connect cable to PORT 1.
  Connect one port of Lossy Delay Line 40317-11012 to cable.
  Connect other port of Delay Line directly to  => OK
  --
  [Connections] Connect cable to PORT 1.
  Connect ** 20 ** pad to cable.
  Connect pad to  => OK
  --
  [Connections] Connect cable to PORT 1.
  Connect one port of Lossy Delay Line 40317-11012 to cable.
  Connect other port of Delay Line directly to  => OK
  --
  [Connections] Connect cable to PORT 1.
  Connect ** 20 ** pad to cable.
  Connect pad to  => OK
  --
  [Connections] Connect cable to PORT 1.
  Connect one port of Lossy Delay Line 40317-11012 to cable.
  Connect other port of Delay Line directly to  => OK
  --
  [Connections] Connect cable to PORT 1.
  Connect ** 20 ** pad to cable.
  Connect pad to  => OK
  --
  [Connections] Connect cable to PORT 1.
  Connect one port of Lossy Delay Line 40317-11012 to cable.
  Connect other port of Delay Line directly to  => OK
