Channel 2 is no channel of this analyzer: each command of the channel, setting or query,
refuses it with the error a client reads next, and channel 1 keeps what it had.

  $ SENS1:SWE:MODE?;:SENS1:SWE:TYPE?;POIN?
  CONT;LIN;201
  $ SENS2:SWE:TYPE POW
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:SWE:TYPE?
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:SWE:MODE HOLD
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:SWE:MODE?
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:SWE:POIN 11
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:SWE:POIN?
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:SWE:TRIG:MODE POINT
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:SWE:TRIG:MODE?
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ INIT2
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:SWE:LFEX:STAT ON
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:SWE:LFEX:STAT?
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:FREQ:STAR 2e9
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:FREQ:STAR?
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:FREQ:STOP 3e9
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:FREQ:STOP?
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:FREQ:CW 2e9
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:FREQ:CW?
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:BWID 10
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:BWID?
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:BWID:TRAC OFF
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:BWID:TRAC?
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:X?
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SOUR2:POW1 -20
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SOUR2:POW1?
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SOUR2:POW1:COUP OFF
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SOUR2:POW1:COUP?
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SOUR2:POW1:STAR -30
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SOUR2:POW1:STAR?
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SOUR2:POW1:STOP -5
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SOUR2:POW1:STOP?
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SOUR2:POW1:ATT:AUTO OFF
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SOUR2:POW1:ATT:AUTO?
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:SEGM:LIST SSTOP,1,1,5,1e9,2e9,1000,0,-10
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:SEGM:LIST? SSTOP
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:SEGM:DEL:ALL
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:SEGM:COUN?
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:SEGM:BWID:CONT ON
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:SEGM:BWID:CONT?
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:SEGM:POW:CONT ON
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:SEGM:POW:CONT?
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:AVER ON
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:AVER?
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:AVER:CLE
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:AVER:COUN 4
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS2:AVER:COUN?
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ SENS:SWE:TYPE?;MODE?;POIN?;LFEX:STAT?;:SENS:SWE:TRIG:MODE?
  LIN;CONT;201;0;CHAN
  $ SENS:FREQ:STAR?;STOP?;CW?;:SENS:BWID?;BWID:TRAC?
  +1.00000000000E+07;+2.65000000000E+10;+1.00000000000E+09;+1.00000000000E+03;1
  $ SOUR:POW?;:SOUR:POW:COUP?;STAR?;STOP?;ATT:AUTO?
  -1.00000000000E+01;1;-1.00000000000E+01;+0.00000000000E+00;1
  $ SENS:SEGM:COUN?;BWID:CONT?;:SENS:SEGM:POW:CONT?;:SENS:AVER?;AVER:COUN?
  0;0;0;0;1
