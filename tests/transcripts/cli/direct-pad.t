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

Without a pad the instructions go from the cable straight to the jumper. Port 1's
reference receiver is the external one (ExternalR1): its path is switched to it, the
receivers' own calibration state is left alone, and the ratio is taken against R1 on
port 1 as the direct search numbers it.

  $ cp "$DATA/RcvrChar.dat" . && printf 'clear\nselect A\nrun\nwait\n' | rcvrchar --analyzer sim:two-port --yes --clock virtual --trace trace.txt > log.txt 2>&1; echo "status $?"
  > grep -a -A2 '^\[Connections\]' log.txt; grep -a 'virtual clock' log.txt
  > for sent in 'SENSe:PATH:CONF:ELEMent:STATe "Port1RefMxr","External"' 'DIAG:RXCAL:STATE ON' 'CALC:PAR:DEF:EXT "measratio","A/R1,1"'; do echo "$(grep -a -c -F "> $sent" trace.txt) $sent"; done
  status 0
  [Connections] Connect cable to Port 1.
  
  Remove front panel jumper from port "RCVR A IN".
  rcvrchar: protocol waits counted by the virtual clock: 21.05 s
  1 SENSe:PATH:CONF:ELEMent:STATe "Port1RefMxr","External"
  0 DIAG:RXCAL:STATE ON
  1 CALC:PAR:DEF:EXT "measratio","A/R1,1"
