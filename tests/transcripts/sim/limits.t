The channel's settings at their limits: each is set just inside and just outside its range,
the value outside refused with the error a client reads, and the setting kept.

The power sweep's range at power-on.
  $ SOUR:POW:STAR?;STOP?
  -1.00000000000E+01;+0.00000000000E+00
  $ SYST:ERR:ALL?
  0,"No error"
  $ SENS:FREQ:STAR 2e9;STOP 1e9;STAR?;STOP?
  +1.00000000000E+09;+1.00000000000E+09
  $ SYST:ERR:ALL?
  0,"No error"
  $ SENS:FREQ:STAR 3e9;STOP?;:SENS:FREQ:CW 1e12;CW 1.1e12;STAR -1;CW?;STAR?
  +3.00000000000E+09;+1.00000000000E+12;+3.00000000000E+09
  $ SYST:ERR:ALL?
  -222,"Data out of range; CW frequency +1.10000000000E+12 Hz",-222,"Data out of range; start frequency -1.00000000000E+00 Hz"
  $ SENS:BWID 15e6;BWID 0;BWID 15.1e6;BWID?;:SENS:BWID:TRAC ON;TRAC?
  +1.50000000000E+07;1
  $ SYST:ERR:ALL?
  -222,"Data out of range; IF bandwidth +0.00000000000E+00 Hz is outside 0 to 15 MHz",-222,"Data out of range; IF bandwidth +1.51000000000E+07 Hz is outside 0 to 15 MHz"
  $ SENS:SWE:TRIG:MODE POINT;MODE?;:TRIG:SOUR MANUAL;SOUR?
  POIN;MAN
  $ SYST:ERR:ALL?
  0,"No error"
  $ SENS:SWE:LFEX:STAT ON;STAT?;:SYST:ACT:CHAN?;:SENS:SWE:TYPE CW;TYPE?
  1;1;CW
  $ SYST:ERR:ALL?
  0,"No error"
  $ SOUR:POW:STAR -90;STOP 20;STAR -90.5;STOP 20.5;STAR?;STOP?
  -9.00000000000E+01;+2.00000000000E+01
  $ SYST:ERR:ALL?
  -222,"Data out of range; start power -9.05000000000E+01 dBm is outside -90 to 20 dBm",-222,"Data out of range; stop power +2.05000000000E+01 dBm is outside -90 to 20 dBm"
  $ SENS:SWE:TYPE POWER;POIN 3;:SENS:X?;:SENS:FREQ:STAR?;STOP?
  -9.00000000000E+01,-3.50000000000E+01,+2.00000000000E+01;+1.00000000000E+12;+1.00000000000E+12
  $ SYST:ERR:ALL?
  0,"No error"
  $ SOUR:POW2:ATT:AUTO OFF;:SOUR:POW2:ATT:AUTO?;:SOUR:POW1:ATT:AUTO?;:SOUR:POW5:ATT:AUTO?
  0;1
  $ SYST:ERR:ALL?
  -114,"Header suffix out of range; no port 5"
  $ SENS:SEGM:LIST SSTOP,2, 1,60000,1e9,2e9,10,0,-90, 0,60000,3e9,3e9,1,0,20
  $ SYST:ERR:ALL?
  0,"No error"
  $ SENS:SEGM:LIST SSTOP,1, 1,2,2e9,1e9,10,0,0;LIST SSTOP,1, 1,2,1e9,2e9,0,0,0
  $ SYST:ERR:ALL?
  -222,"Data out of range; segment 1: start +2.00000000000E+09 Hz and stop +1.00000000000E+09 Hz do not form a range",-222,"Data out of range; segment 1: IF bandwidth must be positive, not +0.00000000000E+00"
  $ SENS:SEGM:LIST SSTOP,1, 1,2,1e9,2e9,1,0,21;LIST SSTOP,1, 1,2,1e9,2e9,1,0,-91
  $ SYST:ERR:ALL?
  -222,"Data out of range; segment 1: power +2.10000000000E+01 dBm is outside -90 to 20 dBm",-222,"Data out of range; segment 1: power -9.10000000000E+01 dBm is outside -90 to 20 dBm"
  $ SENS:SEGM:LIST SSTOP,2, 1,60000,1e9,2e9,1,0,0, 1,40002,3e9,4e9,1,0,0
  $ SYST:ERR:ALL?
  -222,"Data out of range; 100002 points exceed the 100001 the analyzer sweeps"
  $ SENS:SEGM:LIST XSTOP,0;LIST? XSTOP;COUN?;:SENS:SEGM:LIST? SSTOP
  2;+2.00000000000E+00,+1.00000000000E+00,+6.00000000000E+04,+1.00000000000E+09,+2.00000000000E+09,+1.00000000000E+01,+0.00000000000E+00,-9.00000000000E+01,+0.00000000000E+00,+6.00000000000E+04,+3.00000000000E+09,+3.00000000000E+09,+1.00000000000E+00,+0.00000000000E+00,+2.00000000000E+01
  $ SYST:ERR:ALL?
  -224,"Illegal parameter value; segment list type, SSTOP expected",-224,"Illegal parameter value; segment list type, SSTOP expected"
  $ SENS:SEGM:BWID:CONT ON;CONT?;:SENS:SEGM:POW:CONT ON;CONT?
  1;1
  $ SYST:ERR:ALL?
  0,"No error"
  $ SENS:SEGM:LIST SSTOP,1, 1,0,1e9,2e9,1,0,0;LIST SSTOP,2, 1,2,1e9,2e9,1,0,0
  $ SYST:ERR:ALL?
  -222,"Data out of range; segment 1: points must be a whole number of at least 1, not +0.00000000000E+00",-109,"Missing parameter"
Segments that are off are not swept; with none on there is no sweep.
  $ SENS:SEGM:LIST SSTOP,2, 0,5,1e9,2e9,1,0,0, 1,3,5e9,6e9,1,0,0;:SENS:SWE:TYPE SEGM;MODE SING;MODE?;POIN?;:SENS:X?
  HOLD;3;+5.00000000000E+09,+5.50000000000E+09,+6.00000000000E+09
  $ SYST:ERR:ALL?
  0,"No error"
  $ SENS:SEGM:LIST SSTOP,1, 0,5,1e9,2e9,1,0,0;:INIT:IMM;:SENS:SEGM:DEL:ALL;:SENS:SEGM:COUN?;:SENS:SWE:MODE CONT
  0
  $ SYST:ERR:ALL?
  -221,"Settings conflict; segment sweep with no segment on",-221,"Settings conflict; segment sweep with no segment on"
Keywords in short and long form, any case; port powers coupled until told not to be.
  $ SENSe:PATH:CONFig:ELEMent:STATe "Port1RefMxr","External";:sens:path:conf:elem? "PORT1REFMXR";ELEM? "IFSIGPATHALL";ELEM "IFSIGPATHALL","NBF";ELEM? "IFSIGPATHALL"
  "EXTERNAL";"WBF";"NBF"
  $ SYST:ERR:ALL?
  0,"No error"
  $ SOUR:POW -25,"PORT 2";:SOURce:POWer? "Port 2";:SOUR:POW? "PORT 1";:SOUR:POW:COUP OFF;:SOUR:POW -5,"PORT 1";:SOUR:POW? "PORT 1";:SOUR:POW? "PORT 2"
  -2.50000000000E+01;-2.50000000000E+01;-5.00000000000E+00;-2.50000000000E+01
  $ SYST:ERR:ALL?
  0,"No error"
A port named in a parameter needs the word PORT and one or two digits of a port there is.
  $ SOUR:POW -5,"SRC 2";:SOUR:POW? "PORT";:SOUR:POW? "Port 123";:SOUR:POW? "port 5"
  $ SYST:ERR:ALL?
  -224,"Illegal parameter value; no source port ""SRC 2""",-224,"Illegal parameter value; no source port ""PORT""",-224,"Illegal parameter value; no source port ""Port 123""",-222,"Data out of range; port 5"
  $ SOUR:POW -7,"Port 03";:SOUR:POW? "PORT 3"
  -7.00000000000E+00
