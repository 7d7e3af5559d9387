The simulator tells a client that it is one; a real analyzer would not know the command.

  $ SIM:VERS?
  1
  $ SIMulate:VERSion?;*IDN?
  1;Velquor Technologies,T3872A,MY00000001,A.13.55.06

One point at 1 GHz of receiver A from port 1, swept after each thing the operator does. At
first every receiver has its front-panel jumper: A reads the source's -10 dBm.

  $ SENS:SWE:POIN 1;:SENS:FREQ:STAR 1e9;STOP 1e9
  $ CALC:PAR:DEL:ALL;:CALC:PAR:DEF:EXT "mag","A,1"
  $ SENS:SWE:MODE SING;:CALC:DATA? FDATA
  -1.04139270782E+01

A receiver cabled from the sourcing port through a pad reads the pad's loss; cabled from
another port it reads the noise floor; left out of the next cabling it gets its jumper back.

  $ SIM:BENCH:CABL "A",1,20
  $ SENS:SWE:MODE SING;:CALC:DATA? FDATA
  -3.00043411255E+01
  $ SIMulate:BENCH:CABLe "A",2,0,"B",1,6
  $ SENS:SWE:MODE SING;:CALC:DATA? FDATA
  -1.00000000000E+02
  $ SIM:BENCH:CABL "B",1,6
  $ SENS:SWE:MODE SING;:CALC:DATA? FDATA
  -1.04139270782E+01
  $ SIM:BENCH:CABL "Z",1,6,"A",1,10
  $ SENS:SWE:MODE SING;:CALC:DATA? FDATA
  -2.00432128906E+01
  $ SIM:BENCH:CABL
  $ SENS:SWE:MODE SING;:CALC:DATA? FDATA
  -1.04139270782E+01

A port past 64 or not a whole number, a cable without its pad, or a receiver not in quotes
is refused.

  $ SIM:BENCH:CABL "A",65,0
  $ SYST:ERR?
  -222,"Data out of range"
  $ SIM:BENCH:CABL "A",1
  $ SYST:ERR?
  -109,"Missing parameter"
  $ SIM:BENCH:CABL "A",1.5,0
  $ SYST:ERR?
  -222,"Data out of range"
  $ SIM:BENCH:CABL A,1,0
  $ SYST:ERR?
  -104,"Data type error; string expected"

A disconnected receiver reads the noise floor until the operator has fixed each of its
failed attempts; rechecking a receiver that is fine changes nothing.

  $ scenario {"faults": {"disconnected": {"A": 2}}}
  $ SENS:SWE:POIN 1;:SENS:FREQ:STAR 1e9;STOP 1e9
  $ CALC:PAR:DEL:ALL;:CALC:PAR:DEF:EXT "mag","A,1"
  $ SIM:BENCH:CABL "A",1,0
  $ SENS:SWE:MODE SING;:CALC:DATA? FDATA
  -1.00000000000E+02
  $ SIM:BENCH:RECH:CONN "A"
  $ SENS:SWE:MODE SING;:CALC:DATA? FDATA
  -1.00000000000E+02
  $ SIMulate:BENCH:RECHeck:CONNection "A"
  $ SENS:SWE:MODE SING;:CALC:DATA? FDATA
  -1.04139270782E+01
  $ SIM:BENCH:RECH:CONN "A";CONN "B";CONN "Z"
  $ SENS:SWE:MODE SING;:CALC:DATA? FDATA
  -1.04139270782E+01
  $ SIM:BENCH:RECH:CONN
  $ SYST:ERR?
  -109,"Missing parameter"

With the wrong pad fitted a receiver reads that pad's loss until the operator rechecks it;
from then on the instructed pad stays.

  $ scenario {"faults": {"wrong_pad_db": {"A": 10}}}
  $ SENS:SWE:POIN 1;:SENS:FREQ:STAR 1e9;STOP 1e9
  $ CALC:PAR:DEL:ALL;:CALC:PAR:DEF:EXT "mag","A,1"
  $ SIM:BENCH:CABL "A",1,20
  $ SENS:SWE:MODE SING;:CALC:DATA? FDATA
  -2.00432128906E+01
  $ SIM:BENCH:RECH:PAD "A";PAD "B";PAD "Z"
  $ SENS:SWE:MODE SING;:CALC:DATA? FDATA
  -3.00043411255E+01
  $ SIMulate:BENCH:RECHeck:PAD "A";:SIM:BENCH:CABL "A",1,30
  $ SENS:SWE:MODE SING;:CALC:DATA? FDATA
  -4.00004348755E+01
  $ SIM:BENCH:RECH:PAD
  $ SYST:ERR?
  -109,"Missing parameter"

A loose connector: once the reference is in memory the divided ratio reads a flat -0.3 dB
until the operator reseats it.

  $ scenario {"faults": {"bad_data": {"A": 1}}}
  $ SENS:SWE:POIN 2;:SENS:FREQ:STAR 1e9;STOP 2e9
  $ CALC:PAR:DEL:ALL;:CALC:PAR:DEF:EXT "mag","A,1";:CALC:PAR:DEF:EXT "ratio","A/R1,1"
  $ SIM:BENCH:CABL "A",1,0,"R1",1,20
  $ SENS:SWE:MODE SING;:CALC:MATH:MEM;FUNC DIV
  $ SOUR:POW 10;:SENS:SWE:MODE SING;:CALC:DATA? FDATA
  -3.00000011921E-01,-3.00000011921E-01
  $ SIM:BENCH:RES "B";RES "Z"
  $ SENS:SWE:MODE SING;:CALC:DATA? FDATA
  -3.00000011921E-01,-3.00000011921E-01
  $ SIMulate:BENCH:RESeat "A"
  $ SENS:SWE:MODE SING;:CALC:DATA? FDATA
  -1.00000000000E+01,-1.00000000000E+01
  $ SIM:BENCH:RES
  $ SYST:ERR?
  -109,"Missing parameter"
