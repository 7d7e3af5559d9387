On an analyzer searched in direct mode, a configured testAtten adds a pad to the cable in the
instructions for each receiver, and the simulated operator fits it: the receivers still pass.

  $ sed '225s/^testAtten,0/testAtten,6/' "$DATA/RcvrChar.dat" > RcvrChar.dat && sed -n 225p RcvrChar.dat | tr -d '\r'
  > printf 'clear\nselect A\nrun\nwait\n' | rcvrchar --analyzer sim:two-port --yes --clock virtual > log.txt 2>&1; echo "status $?"
  > grep -a -A4 '^\[Connections\]' log.txt; grep -a 'Cal Complete' log.txt
  testAtten,6
  status 0
  [Connections] Connect cable to Port 1.
  
  Connect 6dB pad to cable.
  Remove front panel jumper from port "RCVR A IN".
  Connect pad to "RCVR A IN".
  Cal Complete
