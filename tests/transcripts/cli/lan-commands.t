Over the link the back end speaks the analyzer's own SCPI: a one-receiver run against the
served simulator sends these command headers, each counted, in the order they are first sent.
A reset (SYST:PRES) and a full preset (SYST:FPR) are different commands.

  $ cp "$DATA/RcvrChar.dat" . && mkfifo announce
  $ { rcvrchar serve --listen 127.0.0.1 --port 0 --sim-state state > announce 2> serve-err.txt & server=$!; }
  > exec 3< announce && read -r resource <&3
  > printf 'clear\nselect R1\nrun\nwait\n' | rcvrchar --analyzer "${resource%% *}" --yes --clock virtual --trace trace.txt > run.txt 2>&1; echo "run: status $?"
  > kill -TERM $server; wait $server; echo "server: status $?"
  > awk '/^> /{h=$2; if(!(h in c)) o[n++]=h; c[h]++} END{for(i=0;i<n;i++) print c[o[i]], o[i]}' trace.txt
  run: status 0
  server: status 0
  105 :FORM:BORD
  1 SIM:VERS?;*IDN?
  1 SYST:CONF:DIRectory?
  2 *IDN?
  2 *opt?
  2 DIAG:FLASH:CAT?
  4 SYST:PRES
  1 SYST:FPR
  1 diag:portcount?
  13 CALC:PAR:MNUM?;SEL?
  6 SENS:FREQ:STAR?;STOP?
  2 CALC:PAR:DEL
  8 CALC:PAR:DEF:EXT
  2 DISP:WIND:TRACE:FEED
  5 SOUR:POW?
  3 SENS:SWE:POIN?
  1 CALC:MEAS5:PAR?
  4 SOUR:POW1:ATT:AUTO
  4 SOUR:POW2:ATT:AUTO
  4 SOUR:POW3:ATT:AUTO
  4 SOUR:POW4:ATT:AUTO
  1 SENS:SWE:POIN
  37 SENS:BWID
  5 SENS:SWE:TYPE
  3 SENS:FREQ:CW
  41 SOUR:POW
  118 TRIG:SOUR
  118 SENS:SWE:TRIG:MODE
  118 SENS:SWE:MODE
  2 diag:eeupdatehw
  1 diag:poke:long
  1 CALC:MEAS6:PAR?
  2 SIM:BENCH:CABL
  4 DIAG:RXCAL:STATE
  4 CALC:PAR:DEL:ALL
  4 DISP:WIND:TRACE1:FEED
  1 CALC:MEAS7:SETT1
  1 CALC:MEAS7:SETT2
  4 SENS:PATH:CONF:ELEM
  2 SENS:PATH:CONF:ELEM?
  2 DISP:WIND:TRACE2:FEED
  34 SENS:SEGM:LIST
  10 CALC:PAR:SEL
  36 DISP:WIND:TRACE2:SEL
  4 SYST:MEAS:CAT?
  2 SYST:MEAS8:NAME?;:SYST:MEAS9:NAME?
  66 SENS:AVER:STAT
  34 SENS:AVER:CLE
  34 SENS:AVER:COUN
  4 CALC:FUNCTION:STAT
  34 DISP:WIND:TRACE1:SEL
  2 DISP:WIND:TRACE1:STAT
  2 CALC:math:mem
  2 CALC:math:func
  2 display:window:trace2:y:pdivision
  1 CALC:MEAS11:PAR?
  2 SYST:MEAS13:NAME?;:SYST:MEAS14:NAME?
  1 DIAG:FLASHARRAY
  2 DIAG:POKE
  1 DIAG:EEUPDATEHW
  1 DIAG:FLASHARRAY?
  1 diag:fcal:load
  1 SYST:ERR?
