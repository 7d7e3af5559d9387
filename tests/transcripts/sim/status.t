The identification and the options come from the scenario.

  $ *IDN?
  Velquor Technologies,T3872A,MY00000001,A.13.55.06
  $ *OPT?
  ""
  $ *TST?
  0
  $ scenario {"idn": "Velquor Technologies,T3871B,MY9,A.13.60.00", "options": "010,080"}
  $ *IDN?
  Velquor Technologies,T3871B,MY9,A.13.60.00
  $ *OPT?
  "010,080"

Power-on shows once in the event status register; each error then sets its class (command
32, execution 16), and the status byte tells that the error queue holds entries.

  $ *ESR?
  128
  $ *ESR?;*STB?
  0;0
  $ NOPE
  $ SENS:AVER:COUN 0
  $ *STB?
  4
  $ *ESR?
  48
  $ *ESR?
  0
  $ SYST:ERR:COUN?
  2
  $ SYSTem:ERRor:COUNt?;:SYSTem:ERRor:NEXT?
  2;-113,"Undefined header"
  $ SYST:ERR:COUN?
  1
  $ SYST:ERR?
  -222,"Data out of range"
  $ SYST:ERR?
  0,"No error"
  $ *STB?
  0

Every error in the queue at once, oldest first.

  $ NOPE;*IDN;SENS:AVER:COUN abc;SENS:AVER:COUN 5,6
  $ SYST:ERR:COUN?
  4
  $ SYST:ERR:ALL?
  -113,"Undefined header",-113,"Undefined header",-104,"Data type error; number expected, got ""abc""",-108,"Parameter not allowed"
  $ SYSTem:ERRor:ALL?
  0,"No error"

The enable registers read back as set and summarize into the status byte (ESB 32, MSS 64).

  $ *ESE?;*SRE?
  0;0
  $ *ESE 32;*SRE 32
  $ *ESE?;*SRE?
  32;32
  $ BAD
  $ *STB?
  100
  $ *ESR?;*STB?
  32;4
  $ SYST:ERR?
  -113,"Undefined header"
  $ *ESE 255;*ESE?
  255
  $ *ESE 256
  $ SYST:ERR?
  -222,"Data out of range; *ESE takes 0 to 255"
  $ *ESE -1
  $ SYST:ERR?
  -222,"Data out of range; *ESE takes 0 to 255"

A value between whole numbers is rounded, as IEEE 488.2 has it.

  $ *ESE 3.5;*ESE?
  4
  $ *SRE 256
  $ SYST:ERR?
  -222,"Data out of range; *SRE takes 0 to 255"
  $ *SRE
  $ SYST:ERR?
  -109,"Missing parameter"
  $ *ESE?;*SRE?
  4;32

The service request enable ignores bit 6 (RQS/MSS), as IEEE 488.2 has it.
  $ *SRE 255;*SRE?
  191
  $ *SRE 64;*SRE?
  0
  $ *SRE 32

*CLS empties the queue and the event register; the enable registers stay.

  $ BAD
  $ *CLS
  $ *STB?;*ESR?;:SYST:ERR:COUN?;:SYST:ERR?
  0;0;0;0,"No error"
  $ *ESE?;*SRE?
  4;32

*OPC sets operation complete once the sweep in progress is done; *OPC? and *WAI wait for it.

  $ *ESE 0;*SRE 0;*CLS
  $ SENS:SWE:POIN 11;:SENS:SWE:MODE SING;*OPC
  $ *ESR?
  1
  $ *OPC?
  1
  $ SENS:SWE:MODE SING;*WAI;*OPC?
  1
  $ *ESR?
  0

Presets put the channel back as at power-on and keep the error queue.

  $ SENS:SWE:POIN 5;:SENS:AVER:COUN 4;:FORM REAL,32;:CALC:PAR:DEF:EXT "mag","A,1"
  $ BAD
  $ *RST
  $ SENS:SWE:POIN?;:SENS:AVER:COUN?;:FORM?;:CALC:PAR:CAT?
  201;1;ASC,0;"CH1_S11_1,S11"
  $ SYST:ERR?
  -113,"Undefined header"
  $ SENS:SWE:POIN 5;:CALC:PAR:DEF:EXT "mag","A,1"
  $ SYST:PRES
  $ SENS:SWE:POIN?;:CALC:PAR:CAT?
  201;"CH1_S11_1,S11"
  $ SENS:SWE:POIN 5;:CALC:PAR:DEF:EXT "mag","A,1"
  $ SYSTem:PRESet
  $ SENS:SWE:POIN?;:CALC:PAR:CAT?
  201;"CH1_S11_1,S11"
  $ SENS:SWE:POIN 5;:CALC:PAR:DEF:EXT "mag","A,1"
  $ SYST:FPR
  $ SENS:SWE:POIN?;:CALC:PAR:CAT?
  201;"CH1_S11_1,S11"
  $ SENS:SWE:POIN 5
  $ SYSTem:FPReset
  $ SENS:SWE:POIN?
  201

Headers the analyzer does not know, the command form of a query-only header, and parameters
of the wrong type or too many are refused with their own codes.

  $ BOGUS:COMMAND 1
  $ SYST:ERR?
  -113,"Undefined header"
  $ *IDN
  $ SYST:ERR?
  -113,"Undefined header"
  $ *OPC? 1
  $ SYST:ERR?
  -108,"Parameter not allowed"
  $ SENS:AVER:COUN abc
  $ SYST:ERR?
  -104,"Data type error; number expected, got ""abc"""
  $ SENS:AVER:COUN 5,6
  $ SYST:ERR?
  -108,"Parameter not allowed"

A unit continues the path of the one before it, falls back to the root, and leaves the path
after a leading colon or a common command.

  $ sense:average:count 7;STAT ON;*CLS;COUN?;:SENS1:AVERAGE:STATE?;SENS:AVER:COUN?;:SENS:AVER?
  7;1;7;1
  $ FORM:BORD NORM;FORM ASC;FORM?;FORM:BORD?
  ASC,0;NORM
  $ SENS:AVERA:COUN 1
  $ SYST:ERR?
  -113,"Undefined header"

Optional nodes may be left out or given; a suffix names a channel or a port, and only the
short and the long form of a keyword match.

  $ SENS:AVER:COUN 3;:SENSe1:AVERage:COUNt?;:SOUR:POW2:LEV:IMM:AMPL -5;:SOUR:POW2?
  3;-5.00000000000E+00
  $ SENS12:SWE:POIN?;:SENS:AVERA:COUN 1;:FORM:BORD:NORM?;:SOUR:POW9:ATT:AUTO ON
  $ SYST:ERR:ALL?
  -114,"Header suffix out of range; no channel 12",-113,"Undefined header",-113,"Undefined header",-114,"Header suffix out of range; no port 9"

A port suffix past the ports is a header suffix out of range, for the source power's level as
for the attenuator above; a port named in a parameter is data out of range.
  $ SOUR:POW9:LEV:IMM:AMPL -5
  $ SOUR:POW:LEV:IMM:AMPL -5,"Port 9"
  $ SYST:ERR:ALL?
  -114,"Header suffix out of range; no port 9",-222,"Data out of range; port 9"

A scenario can make commands raise errors, as a failing analyzer would: after each of the
first matches of the command's start, whatever its case.

  $ scenario {"faults": {"scpi_errors": [{"command": "diag:fcal:load", "errors": ["-200,\"Execution error\"", "-310,\"System error\""], "times": 2}]}}
  $ *ESR?
  128
  $ DIAG:FCAL:LOAD
  $ SYST:ERR:ALL?
  -200,"Execution error",-310,"System error"
  $ *ESR?
  24
  $ Diag:Fcal:Load
  $ SYST:ERR:COUN?;:SYST:ERR:ALL?
  2;-200,"Execution error",-310,"System error"
  $ DIAG:FCAL:LOAD
  $ SYST:ERR?
  0,"No error"
