A three-point power sweep from -30 to 10 dBm at 1 GHz of a ratio and the receiver it
characterizes (measurements 2 and 3), both through their front-panel jumpers.

  $ SENS:SWE:TYPE POW;POIN 3;:SENS:FREQ:CW 1e9;:SOUR:POW:STAR -30;STOP 10
  $ CALC:PAR:DEL:ALL;:CALC:PAR:DEF:EXT "ratio","A/R1,1";:CALC:PAR:DEF:EXT "mag","A,1"

Before a sweep a measurement has no data.

  $ CALC:DATA? FDATA
  $ SYST:ERR?
  -230,"Data corrupt or stale; measurement ""mag"" has no data"
  $ CALC:FUNC:DATA?
  $ SYST:ERR?
  -230,"Data corrupt or stale; no trace data"
  $ CALC:MATH:MEM
  $ SYST:ERR?
  -200,"Execution error; no data to memorize"
  $ SENS:SWE:MODE SING

The selected measurement's formatted trace, in every format, in long and short forms, and
its complex data as real and imaginary pairs.

  $ CALC:FORM?
  MLOG
  $ CALC:DATA? FDATA
  -3.00043411255E+01,-1.04139270782E+01,-4.13926839828E-01
  $ CALCulate:DATA? SDATA
  +3.16069759429E-02,-7.18371029507E-06,+3.01440536976E-01,-6.53419131413E-03,+8.15197408199E-01,-4.94513958693E-01
  $ CALC:FORM MLINEAR;FORM?;DATA? FDATA
  MLIN;+3.16069759429E-02,+3.01511347294E-01,+9.53462600708E-01
  $ CALC:FORM MLIN;FORM?
  MLIN
  $ CALC:FORM PHASE;FORM?;DATA? FDATA
  PHAS;-1.30223240703E-02,-1.24178051949E+00,-3.12417812347E+01
  $ CALC:FORM PHAS;FORM?
  PHAS
  $ CALC:FORM GDELAY;FORM?;DATA? FDATA
  GDEL;+0.00000000000E+00,+0.00000000000E+00,+0.00000000000E+00
  $ CALC:FORM GDEL;FORM?
  GDEL
  $ CALC:FORM REAL;FORM?;DATA? FDATA
  REAL;+3.16069759429E-02,+3.01440536976E-01,+8.15197408199E-01
  $ CALC:FORM IMAGINARY;FORM?;DATA? FDATA
  IMAG;-7.18371029507E-06,-6.53419131413E-03,-4.94513958693E-01
  $ CALC:FORM IMAG;FORM?
  IMAG
  $ CALC:FORM UPHASE;FORM?;DATA? FDATA
  UPH;-1.30223240703E-02,-1.24178051949E+00,-3.12417812347E+01
  $ CALC:FORM UPH;FORM?
  UPH
  $ CALC:FORM PPHASE;FORM?;DATA? FDATA
  PPH;+3.59986968994E+02,+3.58758209229E+02,+3.28758209229E+02
  $ CALC:FORM PPH;FORM?
  PPH
  $ CALCulate1:FORMat MLOGARITHMIC;FORMat?
  MLOG

A format, a data kind or a channel the analyzer does not have is refused.

  $ CALC:FORM SMITH
  $ SYST:ERR?
  -224,"Illegal parameter value; trace format SMITH"
  $ CALC:FORM
  $ SYST:ERR?
  -109,"Missing parameter"
  $ CALC2:FORM PHAS
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ CALC:FORM?
  MLOG
  $ CALC:DATA? XDATA
  $ SYST:ERR?
  -224,"Illegal parameter value; data XDATA, FDATA or SDATA expected"
  $ CALC:DATA?
  $ SYST:ERR?
  -109,"Missing parameter"
  $ CALC2:DATA? FDATA
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"

A numbered measurement's format and data, leaving the selection as it was.

  $ CALC:MEAS2:FORM PHAS;FORM?
  PHAS
  $ CALCulate:MEASure2:FORMat?;:CALC:PAR:SEL?;:CALC:FORM?
  PHAS;"mag";MLOG
  $ CALC:MEAS2:DATA? FDATA
  -1.30223240703E-02,-1.24178051949E+00,-3.12417812347E+01
  $ CALCulate1:MEASure2:DATA? SDATA
  +9.99500334263E-01,-2.27168871788E-04,+9.53238666058E-01,-2.06629280001E-02,+2.57788062096E-01,-1.56379044056E-01
  $ CALC:PAR:SEL?
  "mag"
  $ CALC:MEAS2:FORM SMITH
  $ SYST:ERR?
  -224,"Illegal parameter value; trace format SMITH"
  $ CALC:MEAS9:FORM MLOG
  $ SYST:ERR?
  -224,"Illegal parameter value; no measurement number 9"
  $ CALC:MEAS9:FORM?
  $ SYST:ERR?
  -224,"Illegal parameter value; no measurement number 9"
  $ CALC2:MEAS2:FORM MLOG
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ CALC:MEAS9:DATA? FDATA
  $ SYST:ERR?
  -224,"Illegal parameter value; no measurement number 9"
  $ CALC2:MEAS2:DATA? FDATA
  $ SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ CALC:MEAS2:DATA? XDATA
  $ SYST:ERR?
  -224,"Illegal parameter value; data XDATA, FDATA or SDATA expected"

Trace data travels as ASCII or as IEEE 754 blocks of 32 or 64 bits, big-endian unless
swapped; the format reads back as set.

  $ FORM?;:FORM:BORD?
  ASC,0;NORM
  $ FORM REAL,32;FORM?
  REAL,32
  $ CALC:DATA? FDATA
  #212\xC1\xF0\x08\xE4\xC1&\x9Fr\xBE\xD3\xEE8
  $ FORM:BORD SWAP;BORD?
  SWAP
  $ CALC:DATA? FDATA
  #212\xE4\x08\xF0\xC1r\x9F&\xC18\xEE\xD3\xBE
  $ FORMat:DATA REAL,64;:FORMat?
  REAL,64
  $ CALC:DATA? FDATA
  #224\x00\x00\x00\x80\x1C\x01>\xC0\x00\x00\x00@\xEE\xD3$\xC0\x00\x00\x00\x00\xC7}\xDA\xBF
  $ CALC:DATA? SDATA
  #248\x00\x00\x00 \xCA.\xA0?\x00\x00\x00@s!\xDE\xBE\x00\x00\x00@\xCDJ\xD3?\x00\x00\x00\xA0\x98\xC3z\xBF\x00\x00\x00\xE0\x18\x16\xEA?\x00\x00\x00\xE0\x1D\xA6\xDF\xBF
  $ FORMat:BORDer NORMAL;BORDer?
  NORM
  $ CALC:DATA? FDATA
  #224\xC0>\x01\x1C\x80\x00\x00\x00\xC0$\xD3\xEE@\x00\x00\x00\xBF\xDA}\xC7\x00\x00\x00\x00
  $ FORM:BORD SWAPPED;BORD?
  SWAP
  $ FORM:BORD NORM;BORD?
  NORM
  $ FORM REAL,32;FORM REAL;FORM?
  REAL,64
  $ FORM ASCII,0;FORM?
  ASC,0
  $ FORM REAL,64;FORM ASC;FORM?
  ASC,0
  $ CALC:DATA? FDATA
  -3.00043411255E+01,-1.04139270782E+01,-4.13926839828E-01
  $ FORM REAL,16
  $ SYST:ERR?
  -224,"Illegal parameter value; REAL,+1.60000000000E+01, REAL,32 or REAL,64 expected"
  $ FORM XML
  $ SYST:ERR?
  -224,"Illegal parameter value; data format XML"
  $ FORM
  $ SYST:ERR?
  -109,"Missing parameter"
  $ FORM:BORD BIG
  $ SYST:ERR?
  -224,"Illegal parameter value; byte order BIG"
  $ FORM?;:FORM:BORD?
  ASC,0;NORM
  $ FORM REAL,32;:FORM:BORD SWAP;:*RST;:FORM?;:FORM:BORD?
  ASC,0;NORM

Memory math: a trace in memory, then the trace divided by it reads 0 dB while the sweep
stays the same, and the change in compression when the source powers change.

  $ SENS:SWE:TYPE POW;POIN 3;:SENS:FREQ:CW 1e9;:SOUR:POW:STAR -30;STOP 10
  $ CALC:PAR:DEL:ALL;:CALC:PAR:DEF:EXT "ratio","A/R1,1";:CALC:PAR:DEF:EXT "mag","A,1";:CALC:PAR:SEL "ratio"
  $ SENS:SWE:MODE SING
  $ CALC:MATH:FUNC?
  NORM
  $ CALC:MATH:FUNC DIV
  $ SYST:ERR?
  -221,"Settings conflict; no memory trace"
  $ CALC:MATH:MEM
  $ CALCulate:MATH:MEMorize
  $ CALC:MATH:FUNC DIVIDE;FUNC?
  DIV
  $ CALC:DATA? FDATA
  +0.00000000000E+00,+0.00000000000E+00,+0.00000000000E+00
  $ CALCulate:MATH:FUNCtion NORMAL;FUNCtion?
  NORM
  $ CALC:DATA? FDATA
  -4.34077484533E-03,-4.13926839828E-01,-1.04139270782E+01
  $ CALC:MATH:FUNC DIV;FUNC?
  DIV
  $ SOUR:POW:STAR -20;:SENS:SWE:MODE SING;:CALC:DATA? FDATA
  -3.88729609549E-02,-7.79383659363E-01,+0.00000000000E+00
  $ CALC:MATH:FUNC NORM;FUNC?
  NORM
  $ CALC:MATH:FUNC XYZ
  $ SYST:ERR?
  -224,"Illegal parameter value; math function XYZ"
  $ CALC:MATH:FUNC
  $ SYST:ERR?
  -109,"Missing parameter"

Statistics of the selected measurement's log magnitude, of each kind.

  $ CALC:PAR:SEL "mag";:CALC:DATA? FDATA
  -2.00432128906E+01,-6.19331026077E+00,-4.13926839828E-01
  $ CALC:FUNC:STAT?
  0
  $ CALC:FUNC:STAT ON;STAT?
  1
  $ CALCulate:FUNCtion:STATe OFF;STATe?
  0
  $ CALC:FUNC:DATA?
  -8.88348333041E+00
  $ CALC:FUNC:TYPE MEAN;DATA?
  -8.88348333041E+00
  $ CALC:FUNC:TYPE MIN;DATA?
  -2.00432128906E+01
  $ CALC:FUNC:TYPE MAX;DATA?
  -4.13926839828E-01
  $ CALC:FUNC:TYPE PTP;DATA?
  +1.96292858124E+01
  $ CALCulate:FUNCtion:TYPE STDEV;:CALCulate:FUNCtion:DATA?
  +8.23630139785E+00
  $ CALC:FUNC:TYPE WIDTH
  $ SYST:ERR?
  -224,"Illegal parameter value; statistic WIDTH"
  $ CALC:FUNC:TYPE
  $ SYST:ERR?
  -109,"Missing parameter"
  $ CALC:FUNC:STAT MAYBE
  $ SYST:ERR?
  -224,"Illegal parameter value; ON or OFF expected, got ""MAYBE"""
  $ CALC:FUNC:DATA?
  +8.23630139785E+00

A measurement defined after the sweep has no data until the channel is initiated, on
channel 1 only.

  $ CALC:PAR:DEF:EXT "late","B,1";:CALC:PAR:SEL "late";:CALC:FORM MLOG;:CALC:DATA? FDATA
  $ SYST:ERR?
  -230,"Data corrupt or stale; measurement ""late"" has no data"
  $ INIT2;:SYST:ERR?
  -114,"Header suffix out of range; no channel 2"
  $ INIT1:IMM;:CALC:DATA? FDATA
  -2.00432128906E+01,-6.19331026077E+00,-4.13926839828E-01
  $ SYST:ERR?
  0,"No error"

The narrowband IF path reads each receiver 3 dB low unless the scenario gives that
receiver its own loss, a reference receiver as well as a test one.

  $ scenario {"faults": {"narrowband_loss_db": {"R1": -7.5, "B": -1}}}
  $ SENS:SWE:TYPE POW;POIN 1;:SENS:FREQ:CW 1e9;:SOUR:POW:STAR -30;STOP -30
  $ CALC:PAR:DEL:ALL;:CALC:PAR:DEF:EXT "r1","R1,1";:CALC:PAR:DEF:EXT "a","A,1";:CALC:PAR:DEF:EXT "b","B,1"
  $ SENS:PATH:CONF:ELEM "IFSIGPATHALL","NBF";:INIT1:IMM
  $ CALC:PAR:SEL "r1";:CALC:DATA? FDATA;:CALC:PAR:SEL "a";:CALC:DATA? FDATA;:CALC:PAR:SEL "b";:CALC:DATA? FDATA
  -3.79139251709E+01;-3.30043411255E+01;-3.10043411255E+01
