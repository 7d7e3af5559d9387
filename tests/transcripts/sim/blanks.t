Tabs count as blanks wherever a client may leave space: after the header, around
parameters and their commas, between a number and its unit, and around the units of a
message.

  $ SENS:FREQ:STAR	2e9;STAR?
  +2.00000000000E+09
  $ SENS:BWID	1	KHZ	;	BWID?	
  +1.00000000000E+03
  $ SENS:SWE:TYPE		POW	;TYPE?
  POW
  $ SENS:SWE:POIN	 21	;	POIN?
  21
  $ SENS:SEGM:LIST	SSTOP	,	1,1,5	,1e9,	2e9,1000,0,-10;:SENS:SEGM:LIST?	SSTOP
  +1.00000000000E+00,+1.00000000000E+00,+5.00000000000E+00,+1.00000000000E+09,+2.00000000000E+09,+1.00000000000E+03,+0.00000000000E+00,-1.00000000000E+01
  $ SYST:ERR?
  0,"No error"
