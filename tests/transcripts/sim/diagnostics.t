The system's configuration: millimetre-wave configurations, folders and ports, from the
scenario.

  $ SYST:CONF:MWAV:CONF:CAT?
  "Default"
  $ SYSTem:CONFigure:MWAVe:CONFiguration:ACTive?
  "Default"
  $ SYST:CONF:DIR? APPLICATION
  "C:\Program Files (x86)\Velquor\Network Analyzer"
  $ SYSTem:CONFigure:DIRectory? APPL
  "C:\Program Files (x86)\Velquor\Network Analyzer"
  $ SYST:CONF:DIR? CONFIGURATION
  "C:\ProgramData\Velquor\Network Analyzer\Configurations"
  $ SYST:CONF:DIR? CONF
  "C:\ProgramData\Velquor\Network Analyzer\Configurations"
  $ SYST:CONF:DIR? TEMP
  $ SYST:ERR?
  -224,"Illegal parameter value; no directory TEMP"
  $ SYST:CONF:DIR?
  $ SYST:ERR?
  -109,"Missing parameter"
  $ DIAG:PORTCOUNT?
  4
  $ DIAGnostic:PORTCOUNT?
  4
  $ scenario {"port_count": 2, "mmwave_catalog": "Default,T3951A Broadband", "mmwave_active": "T3951A Broadband", "app_dir": "D:\\VNA"}
  $ SYST:CONF:MWAV:CONF:CAT?
  "Default,T3951A Broadband"
  $ SYST:CONF:MWAV:CONF:ACT?
  "T3951A Broadband"
  $ SYST:CONF:DIR? APPL
  "D:\VNA"
  $ DIAG:PORTCOUNT?
  2

Receiver path elements read back as set, upper-cased; the IF path takes only NBF or WBF,
and each receiver's narrowband attenuator reads 30 unless the scenario says otherwise (this
analyzer has two ports: no receiver C).

  $ SENS:PATH:CONF:ELEM? "IFSIGPATHALL"
  "WBF"
  $ SENS:PATH:CONF:ELEM? "Port1RefMxr"
  "INTERNAL"
  $ SENSe:PATH:CONFig:ELEMent:STATe "Port1RefMxr","External"
  $ sens:path:conf:elem:stat? "PORT1REFMXR"
  "EXTERNAL"
  $ SENS:PATH:CONF:ELEM "IFSIGPATHALL","nbf";ELEM? "IFSIGPATHALL"
  "NBF"
  $ SENS1:PATH:CONF:ELEM "IFSIGPATHALL","WBF";ELEM? "IFSIGPATHALL"
  "WBF"
  $ SENS:PATH:CONF:ELEM "IFSIGPATHALL","XYZ"
  $ SYST:ERR?
  -224,"Illegal parameter value; IF path XYZ"
  $ SENS:PATH:CONF:ELEM "","NBF"
  $ SYST:ERR?
  -224,"Illegal parameter value; empty path element"
  $ SENS:PATH:CONF:ELEM "Port2RefMxr",""
  $ SYST:ERR?
  -224,"Illegal parameter value; empty path element"
  $ SENS:PATH:CONF:ELEM "Port2RefMxr"
  $ SYST:ERR?
  -109,"Missing parameter"
  $ SENS:PATH:CONF:ELEM? "Port2RefMxr"
  $ SYST:ERR?
  -224,"Illegal parameter value; no path element ""PORT2REFMXR"""
  $ SENS:PATH:CONF:ELEM? "NBFATNA"
  "30"
  $ SENS:PATH:CONF:ELEM? "nbfatnR2"
  "30"
  $ SENS:PATH:CONF:ELEM? "NBFATNC"
  $ SYST:ERR?
  -224,"Illegal parameter value; no path element ""NBFATNC"""
  $ scenario {"faults": {"attenuator_reply": {"A": "", "B": "\"25\""}}}
  $ SENS:PATH:CONF:ELEM? "NBFATNA"
  $ SENS:PATH:CONF:ELEM? "NBFATNB"
  "25"
  $ SENS:PATH:CONF:ELEM? "NBFATNR1"
  "30"

SENS2: names no channel of this analyzer: the path commands refuse it and leave the one
channel's IF path alone.
  $ SENS2:PATH:CONF:ELEM "IFSIGPATHALL","NBF"
  $ SENS2:PATH:CONF:ELEM? "IFSIGPATHALL"
  $ SYST:ERR:ALL?
  -114,"Header suffix out of range; no channel 2",-114,"Header suffix out of range; no channel 2"
  $ SENS:PATH:CONF:ELEM? "IFSIGPATHALL"
  "WBF"

The attenuator's reading is the hardware's: a setting is taken, and the reading stays.
  $ SENS:PATH:CONF:ELEM "NBFATNR1","10";ELEM? "NBFATNR1"
  "30"
  $ SYST:ERR?
  0,"No error"

The hidden diagnostic states read back as set.

  $ DIAG:RXCAL:STAT?;:DIAG:CMPCAL:STAT?;:DIAG:MXCAL:STAT?
  0;0;0
  $ DIAG:RXCAL:STAT ON;STAT?
  1
  $ DIAGnostic:CMPCAL:STATe 1;STATe?
  1
  $ DIAG:MXCAL:STAT ON;:DIAG:MXCAL:STAT OFF;STAT?
  0
  $ DIAG:RXCAL:STAT?;:DIAG:CMPCAL:STAT?;:DIAG:MXCAL:STAT?
  1;1;0
  $ DIAG:RXCAL:STAT MAYBE
  $ SYST:ERR?
  -224,"Illegal parameter value; ON or OFF expected, got ""MAYBE"""

The other hidden diagnostics take their parameters and check them.

  $ DIAG:SWEEP_PARM "FastSweep","TRUE"
  $ DIAGnostic:SWEEP_PARM "FastSweep","false"
  $ DIAG:SWEEP_PARM "FastSweep","YES"
  $ SYST:ERR?
  -224,"Illegal parameter value; ""YES"""
  $ DIAG:SWEEP_PARM "FastSweep"
  $ SYST:ERR?
  -109,"Missing parameter"
  $ DIAG:POKE 4096,-5
  $ DIAGnostic:POKE:LONG 1073741824,1073741824
  $ DIAG:POKE -1,0
  $ SYST:ERR?
  -222,"Data out of range"
  $ DIAG:POKE:LONG 1,1.5
  $ SYST:ERR?
  -222,"Data out of range"
  $ DIAG:POKE 1
  $ SYST:ERR?
  -109,"Missing parameter"
  $ DIAG:EEUPDATEHW
  $ DIAGnostic:FCAL:LOAD
  $ DIAG:FCAL:LOAD 1
  $ SYST:ERR?
  -108,"Parameter not allowed"
