At power-on the analyzer has one S11 measurement, selected, numbered 1.

  $ CALC:PAR:CAT?
  "CH1_S11_1,S11"
  $ CALCulate1:PARameter:CATalog:EXTended?
  "CH1_S11_1,S11"
  $ CALC:PAR:SEL?;MNUM?
  "CH1_S11_1";1
  $ SYST:MEAS:CAT?
  "1"

Measurements are defined by name and parameter (a receiver, a ratio or an S-parameter, then
the source port); the newest is selected, and each gets the next number.

  $ CALC:PAR:DEF:EXT "ratio","A/R1,1"
  $ CALCulate:PARameter:DEFine:EXTended "mag","A,PORT 1"
  $ CALC:PAR:DEF:EXT "s21","S21"
  $ CALC:PAR:CAT:EXT?
  "CH1_S11_1,S11,ratio,A/R1,1,mag,A,PORT 1,s21,S21"
  $ CALC:PAR:SEL?
  "s21"
  $ SYSTem:MEASurement:CATalog?
  "1,2,3,4"
  $ CALC:PAR:SEL "ratio";SEL?
  "ratio"
  $ CALCulate:PARameter:SELect "mag"
  $ CALC:PAR:SEL?
  "mag"

A definition that names no receiver of this analyzer, no port of it, or a name in use is
refused, and nothing is added.

  $ CALC:PAR:DEF:EXT "ratio","B,1"
  $ SYST:ERR?
  -200,"Execution error; measurement ""ratio"" exists"
  $ CALC:PAR:DEF:EXT "","B,1"
  $ SYST:ERR?
  -224,"Illegal parameter value; empty measurement name"
  $ CALC:PAR:DEF:EXT "x","E,1"
  $ SYST:ERR?
  -224,"Illegal parameter value; unknown parameter ""E,1"""
  $ CALC:PAR:DEF:EXT "x","A/R9,1"
  $ SYST:ERR?
  -224,"Illegal parameter value; unknown parameter ""A/R9,1"""
  $ CALC:PAR:DEF:EXT "x","A,PORT 7"
  $ SYST:ERR?
  -224,"Illegal parameter value; unknown parameter ""A,PORT 7"""
  $ CALC:PAR:DEF:EXT "x","A,PORT 123"
  $ SYST:ERR?
  -224,"Illegal parameter value; unknown parameter ""A,PORT 123"""
  $ CALC:PAR:DEF:EXT "x","A,PORT"
  $ SYST:ERR?
  -224,"Illegal parameter value; unknown parameter ""A,PORT"""
  $ CALC:PAR:DEF:EXT "x","S51"
  $ SYST:ERR?
  -224,"Illegal parameter value; unknown parameter ""S51"""
  $ CALC:PAR:DEF:EXT "x","S15"
  $ SYST:ERR?
  -224,"Illegal parameter value; unknown parameter ""S15"""
  $ CALC:PAR:DEF:EXT "x"
  $ SYST:ERR?
  -109,"Missing parameter"
  $ CALC:PAR:DEF:EXT x,"A,1"
  $ SYST:ERR?
  -104,"Data type error; string expected"
  $ CALC:PAR:SEL "nothing"
  $ SYST:ERR?
  -224,"Illegal parameter value; no measurement named ""nothing"""
  $ CALC:PAR:CAT?
  "CH1_S11_1,S11,ratio,A/R1,1,mag,A,PORT 1,s21,S21"

By number, a measurement tells its name and parameter and holds two settings.

  $ SYST:MEAS2:NAME?
  "ratio"
  $ SYSTem:MEASurement3:NAME?
  "mag"
  $ CALC:MEAS2:PAR?
  "A/R1,1"
  $ CALCulate1:MEASure4:PARameter?
  "S21"
  $ SYST:MEAS9:NAME?
  $ SYST:ERR?
  -224,"Illegal parameter value; no measurement number 9"
  $ CALC:MEAS9:PAR?
  $ SYST:ERR?
  -224,"Illegal parameter value; no measurement number 9"
  $ CALC:MEAS2:SETT1?;SETT2?
  0;0
  $ CALC:MEAS2:SETT1 -7;SETT2 9;SETT1?;SETT2?
  -7;9
  $ CALCulate:MEASure2:SETTing1 1000;:CALCulate:MEASure2:SETTing1?
  1000
  $ CALC:MEAS2:SETT1 -1000;SETT1?
  -1000
  $ CALC:MEAS3:SETT1?
  0
  $ CALC:MEAS2:SETT3 1
  $ SYST:ERR?
  -114,"Header suffix out of range; no setting 3"
  $ CALC:MEAS2:SETT3?
  $ SYST:ERR?
  -114,"Header suffix out of range; no setting 3"
  $ CALC:MEAS2:SETT1 1001
  $ SYST:ERR?
  -222,"Data out of range"
  $ CALC:MEAS2:SETT2 1.5
  $ SYST:ERR?
  -222,"Data out of range"
  $ CALC:MEAS2:SETT1
  $ SYST:ERR?
  -109,"Missing parameter"
  $ CALC:MEAS9:SETT1 1
  $ SYST:ERR?
  -224,"Illegal parameter value; no measurement number 9"
  $ CALC2:MEAS2:SETT1 1
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ CALC:MEAS2:SETT1?;SETT2?
  -1000;9

Selecting by number changes the selection that the commands without a number act on.

  $ CALC:PAR:MNUM 3;MNUM?;SEL?
  3;"mag"
  $ CALCulate:PARameter:MNUMber:SELect 2
  $ CALC:PAR:MNUMber?;SEL?
  2;"ratio"
  $ CALC:PAR:MNUM 9
  $ SYST:ERR?
  -224,"Illegal parameter value; no measurement number 9"
  $ CALC:PAR:MNUM 0
  $ SYST:ERR?
  -222,"Data out of range"
  $ CALC:PAR:MNUM 2.5
  $ SYST:ERR?
  -222,"Data out of range"
  $ CALC2:PAR:MNUM 1
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ CALC:PAR:MNUM?
  2

Deleting the selected measurement selects the newest one left; the numbers of the others stay.

  $ CALC:PAR:DEL "ratio"
  $ CALC:PAR:CAT?;SEL?;MNUM?
  "CH1_S11_1,S11,mag,A,PORT 1,s21,S21";"s21";4
  $ SYST:MEAS:CAT?
  "1,3,4"
  $ CALCulate:PARameter:DELete "ratio"
  $ SYST:ERR?
  -224,"Illegal parameter value; no measurement named ""ratio"""
  $ CALC:PAR:DEF:EXT "ratio","A,1";:SYST:MEAS:CAT?
  "1,3,4,5"
  $ CALC:PAR:DEL:ALL
  $ CALC:PAR:CAT?;SEL?;MNUM?
  "";"";0
  $ SYST:MEAS:CAT?
  ""
  $ CALCulate:PARameter:DELete:ALL
  $ SYST:ERR?
  0,"No error"

With no measurement, what acts on the selected one is refused.

  $ CALC:FORM?
  $ SYST:ERR?
  -221,"Settings conflict; no measurement selected"
  $ CALC:FORM MLOG
  $ SYST:ERR?
  -221,"Settings conflict; no measurement selected"
  $ CALC:DATA? FDATA
  $ SYST:ERR?
  -221,"Settings conflict; no measurement selected"
  $ CALC:MATH:MEM
  $ SYST:ERR?
  -221,"Settings conflict; no measurement selected"
  $ CALC:MATH:FUNC?
  $ SYST:ERR?
  -221,"Settings conflict; no measurement selected"
  $ CALC:MATH:FUNC NORM
  $ SYST:ERR?
  -221,"Settings conflict; no measurement selected"
  $ CALC:FUNC:DATA?
  $ SYST:ERR?
  -221,"Settings conflict; no measurement selected"

The display feeds measurements to traces; selecting a trace selects what it shows, and a
trace's scale per division reads back per window and trace.

  $ CALC:PAR:DEF:EXT "ratio","A/R1,1";:CALC:PAR:DEF:EXT "mag","A,1"
  $ DISP:WIND:TRAC2:FEED "ratio"
  $ DISPlay:WINDow1:TRACe3:FEED "mag"
  $ DISP:WIND:TRAC2:SEL;:CALC:PAR:SEL?
  "ratio"
  $ DISPlay:WINDow1:TRACe3:SELect;:CALC:PAR:SEL?
  "mag"
  $ DISP:WIND:TRAC4:SEL
  $ SYST:ERR?
  -221,"Settings conflict; trace 4 shows no measurement"
  $ DISP:WIND:TRAC1:SEL
  $ SYST:ERR?
  -221,"Settings conflict; trace 1 shows no measurement"
  $ DISP:WIND2:TRAC2:SEL
  $ SYST:ERR?
  -221,"Settings conflict; trace 2 shows no measurement"
  $ DISP:WIND:TRAC4:FEED "nothing"
  $ SYST:ERR?
  -224,"Illegal parameter value; no measurement named ""nothing"""
  $ DISP:WIND:TRAC2:STAT ON
  $ DISPlay:WINDow:TRACe2:STATe OFF
  $ DISP:WIND:TRAC2:STAT MAYBE
  $ SYST:ERR?
  -224,"Illegal parameter value; ON or OFF expected, got ""MAYBE"""
  $ DISP:WIND:TRAC2:Y:PDIV?
  +1.00000000000E+01
  $ DISP:WIND:TRAC2:Y:PDIV 2.5;PDIV?
  +2.50000000000E+00
  $ DISPlay:WINDow1:TRACe2:Y:SCALe:PDIVision 0.5;:DISPlay:WINDow1:TRACe2:Y:SCALe:PDIVision?
  +5.00000000000E-01
  $ DISP:WIND:TRAC3:Y:PDIV?
  +1.00000000000E+01
  $ DISP:WIND2:TRAC2:Y:PDIV?
  +1.00000000000E+01
  $ DISP:WIND:TRAC2:Y:PDIV 0
  $ SYST:ERR?
  -222,"Data out of range; scale per division"
  $ DISP:WIND:TRAC2:Y:PDIV -1
  $ SYST:ERR?
  -222,"Data out of range; scale per division"
  $ DISP:WIND:TRAC2:Y:PDIV?
  +5.00000000000E-01

A deleted measurement leaves the trace it was fed to.

  $ CALC:PAR:DEL "ratio";:DISP:WIND:TRAC2:SEL
  $ SYST:ERR?
  -221,"Settings conflict; trace 2 shows no measurement"

The analyzer has one channel: these refuse another channel's suffix.

  $ CALC:PAR:DEL:ALL;:CALC:PAR:DEF:EXT "mag","A,1";:SYST:MEAS:CAT?
  "8"
  $ CALC2:MEAS8:SETT1 5
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ CALC2:MEAS8:FORM PHAS
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ CALC2:MEAS8:DATA? FDATA
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ CALC2:PAR:MNUM 8
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"

CALC2: and CALC0: name no channel of this analyzer: defining, selecting, deleting, listing,
statistics, math and the numbered queries are refused, and the one channel is left as it was.
  $ CALC2:PAR:DEF:EXT "x","A,1"
  $ CALC0:PAR:CAT?
  $ CALC2:PAR:SEL "x";SEL?
  $ CALC2:PAR:MNUM?
  $ CALC2:MEAS8:SETT1?;PAR?;FORM?
  $ CALC2:FUNC:STAT ON;STAT?;TYPE MAX
  $ CALC2:MATH:FUNC NORM;FUNC?
  $ CALC2:FORM?
  $ CALC2:PAR:DEL "x"
  $ CALC2:PAR:DEL:ALL
  $ SYST:ERR:ALL?
  -114,"Header suffix out of range; no channel 2",-114,"Header suffix out of range; no channel 0",-114,"Header suffix out of range; no channel 2",-114,"Header suffix out of range; no channel 2",-114,"Header suffix out of range; no channel 2",-114,"Header suffix out of range; no channel 2",-114,"Header suffix out of range; no channel 2",-114,"Header suffix out of range; no channel 2",-114,"Header suffix out of range; no channel 2",-114,"Header suffix out of range; no channel 2",-114,"Header suffix out of range; no channel 2",-114,"Header suffix out of range; no channel 2",-114,"Header suffix out of range; no channel 2",-114,"Header suffix out of range; no channel 2",-114,"Header suffix out of range; no channel 2",-114,"Header suffix out of range; no channel 2"
  $ CALC:PAR:CAT?
  "mag,A,1"

Window 0 and trace 0 are no window or trace: a feed and a scale are refused.
  $ DISP:WIND0:TRAC0:FEED "mag"
  $ DISP:WIND1:TRAC0:FEED "mag"
  $ DISP:WIND0:TRAC0:Y:PDIV 3;PDIV?
  $ SYST:ERR:ALL?
  -114,"Header suffix out of range; no window 0 trace 0",-114,"Header suffix out of range; no window 1 trace 0",-114,"Header suffix out of range; no window 0 trace 0",-114,"Header suffix out of range; no window 0 trace 0"
