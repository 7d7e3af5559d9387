A new analyzer's flash holds no calibration. (A catalog with entries dates each one at the
time of its write, so only the empty one is shown here.)

  $ DIAG:FLASH:CAT?
  $ DIAG:FLASHARRAY? "RCVRCHAR","A"
  $ SYST:ERR?
  -256,"File name not found; RCVRCHAR\A"

Words written to flash read back as written, a comma before each; names are not case
sensitive, they may hold '-', '_' and '.', and a second write replaces the first.

  $ DIAG:FLASHARRAY "RcvrChar","A", 1, 2, 65535
  $ DIAG:FLASHARRAY? "RCVRCHAR","A"
  ,1,2,65535
  $ DIAGnostic:FLASHARRAY? "rcvrchar","a"
  ,1,2,65535
  $ DIAGnostic:FLASHARRAY "RcvrChar","A",0,+7
  $ DIAG:FLASHARRAY? "RCVRCHAR","A"
  ,0,7
  $ DIAG:FLASHARRAY "RcvrChar","Empty"
  $ DIAG:FLASHARRAY? "RCVRCHAR","EMPTY"
  ,
  $ DIAG:FLASHARRAY "RcvrChar","NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN", 9
  $ DIAG:FLASHARRAY? "RCVRCHAR","NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN"
  ,9
  $ DIAG:FLASHARRAY "RcvrChar","R1-A_b.2", 4
  $ DIAG:FLASHARRAY? "RCVRCHAR","r1-a_B.2"
  ,4
  $ DIAG:FLASH:FILE:ERAS "RCVRCHAR","R1-A_B.2"

A word out of range, not a number, or a name that is no flash name is refused, and flash
keeps what it held.

  $ DIAG:FLASHARRAY "RcvrChar","A", 1, 65536
  $ SYST:ERR?
  -222,"Data out of range; flash words are 0 to 65535"
  $ DIAG:FLASHARRAY "RcvrChar","A", 1, x
  $ SYST:ERR?
  -104,"Data type error; unsigned number expected"
  $ DIAG:FLASHARRAY "RcvrChar","A", 1, -2
  $ SYST:ERR?
  -104,"Data type error; unsigned number expected"
  $ DIAG:FLASHARRAY "RcvrChar","..\evil", 1
  $ SYST:ERR?
  -224,"Illegal parameter value; bad flash calibration name ""..\evil"""
  $ DIAG:FLASHARRAY "Rcvr/Char","A", 1
  $ SYST:ERR?
  -224,"Illegal parameter value; bad flash file name ""Rcvr/Char"""
  $ DIAG:FLASHARRAY "RcvrChar","", 1
  $ SYST:ERR?
  -224,"Illegal parameter value; bad flash calibration name """""
  $ DIAG:FLASHARRAY "RcvrChar","NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN", 1
  $ SYST:ERR?
  -224,"Illegal parameter value; bad flash calibration name ""NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN"""
  $ DIAG:FLASHARRAY "RcvrChar"
  $ SYST:ERR?
  -109,"Missing parameter"
  $ DIAG:FLASHARRAY? "RCVRCHAR"
  $ SYST:ERR?
  -109,"Missing parameter"
  $ DIAG:FLASHARRAY? "RCVRCHAR","A"
  ,0,7

Erasing removes a calibration; one that is not there is refused.

  $ DIAG:FLASH:FILE:ERAS "RCVRCHAR","A"
  $ DIAG:FLASHARRAY? "RCVRCHAR","A"
  $ SYST:ERR?
  -256,"File name not found; RCVRCHAR\A"
  $ DIAGnostic:FLASH:FILE:ERASe "RcvrChar","Empty"
  $ DIAG:FLASH:FILE:ERAS "RCVRCHAR","A"
  $ SYST:ERR?
  -256,"File name not found; RCVRCHAR\A"
  $ DIAG:FLASH:FILE:ERAS "RCVRCHAR"
  $ SYST:ERR?
  -109,"Missing parameter"
  $ DIAG:FLASH:FILE:ERAS "RCVRCHAR","NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN"
  $ DIAG:FLASH:CAT?

A scenario's stored characterization is in flash from the start: one record of a valid image
here, and a block of words of the start of one.

  $ scenario {"stored": [{"receiver": "R1", "age_days": 0, "records": 1}, {"receiver": "B", "age_days": 3, "words": 4}]}
  $ DIAG:FLASHARRAY? "RCVRCHAR","R1"
  ,1,1,0,4,12626,0,16840,0,49216,0,16880,0,0,4816,16739,42761,49693,52429,48460,39322,48665,46595,49681,52429,48588,39322,48793,56927,49669,52429,48716,39322,48921,5633,49645,0,48896,0,49088
  $ DIAG:FLASHARRAY? "RCVRCHAR","B"
  ,1,0,0,4

A failing flash stores one word of the receiver's calibration wrong, as often as the
scenario says; other receivers' writes are kept as written.

  $ scenario {"faults": {"corrupt_flash_writes": {"A": 1}}}
  $ DIAG:FLASHARRAY "RcvrChar","A", 1, 2, 3
  $ DIAG:FLASHARRAY? "RCVRCHAR","A"
  ,1,258,3
  $ DIAG:FLASHARRAY "RcvrChar","A", 1, 2, 3
  $ DIAG:FLASHARRAY? "RCVRCHAR","A"
  ,1,2,3
  $ DIAG:FLASHARRAY "RcvrChar","B", 1, 2, 3
  $ DIAG:FLASHARRAY? "RCVRCHAR","B"
  ,1,2,3

On a millimetre-wave system a push takes the port's data files into flash: RcvrCharRef.dat
into the port's reference receiver, RcvrCharTest.dat into its test receiver, as
little-endian words. A file that is not there removes the flash copy; one of odd length is
refused and flash keeps what it held.

  $ scenario {"idn": "Velquor Technologies,T3872B,MY2,A.13.55.06", "mmwave_catalog": "Default,T3951A Broadband", "mmwave_active": "T3951A Broadband", "stored": [{"receiver": "R2", "age_days": 1, "words": 3}]}
  $ DIAG:FLASHARRAY? "RCVRCHAR","R2"
  $ SYST:ERR?
  -256,"File name not found; RCVRCHAR\R2"
  $ MMEM:TRAN? "C:\ProgramData\Velquor\Network Analyzer\Configurations\T3951A Broadband\Port 2\Factory Cal Data\RcvrCharRef.dat"
  #16\x01\x00\x00\x00\x00\x00
  $ DIAG:MM:DATA:PUSH 2,0
  $ DIAG:FLASHARRAY? "RCVRCHAR","R2"
  ,1,0,0
  $ MMEM:TRAN "C:\ProgramData\Velquor\Network Analyzer\Configurations\T3951A Broadband\Port 3\Factory Cal Data\RcvrCharTest.dat",#14AB12
  $ DIAGnostic:MM:DATA:PUSH 3,0
  $ DIAG:FLASHARRAY? "RCVRCHAR","C"
  ,16961,12849
  $ MMEM:TRAN "C:\ProgramData\Velquor\Network Analyzer\Configurations\T3951A Broadband\Port 3\Factory Cal Data\RcvrCharTest.dat",#13xyz
  $ DIAG:MM:DATA:PUSH 3,0
  $ SYST:ERR?
  -200,"Execution error; odd length of RcvrCharTest.dat"
  $ DIAG:FLASHARRAY? "RCVRCHAR","C"
  ,16961,12849
  $ MMEM:DEL "C:\ProgramData\Velquor\Network Analyzer\Configurations\T3951A Broadband\Port 2\Factory Cal Data\RcvrCharRef.dat"
  $ DIAG:MM:DATA:PUSH 2,0
  $ DIAG:FLASHARRAY? "RCVRCHAR","R2"
  $ SYST:ERR?
  -256,"File name not found; RCVRCHAR\R2"
  $ DIAG:MM:DATA:PUSH 5,0
  $ SYST:ERR?
  -222,"Data out of range"
  $ DIAG:MM:DATA:PUSH 1,2
  $ SYST:ERR?
  -222,"Data out of range"
  $ DIAG:MM:DATA:PUSH 1
  $ SYST:ERR?
  -109,"Missing parameter"

Elsewhere a push does nothing.

  $ scenario {"stored": [{"receiver": "R2", "age_days": 1, "words": 3}]}
  $ DIAG:MM:DATA:PUSH 2,0
  $ SYST:ERR?
  0,"No error"
  $ DIAG:FLASHARRAY? "RCVRCHAR","R2"
  ,1,0,0
