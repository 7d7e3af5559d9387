Over the link the back end speaks the analyzer's own SCPI: a run of every receiver against the
served simulator sends these command headers, each counted, in the order they are first sent,
with a digest of every command sent under that header, arguments and all, so that a changed
argument shows where it is sent. A reset (SYST:PRES) and a full preset (SYST:FPR) are different
commands.

  $ cp "$DATA/RcvrChar.dat" . && mkfifo announce
  $ { rcvrchar serve --listen 127.0.0.1 --port 0 --sim-state state > announce 2> serve-err.txt & server=$!; }
  > exec 3< announce && read -r resource <&3
  > printf 'run\nwait\n' | rcvrchar --analyzer "${resource%% *}" --yes --clock virtual --trace trace.txt > run.txt 2>&1; echo "run: status $?"
  > kill -TERM $server; wait $server; echo "server: status $?"
  > python3 "$FILES/sent_digest.py" trace.txt
  run: status 0
  server: status 0
  625 :FORM:BORD 873c4d7d
  1 SIM:VERS?;*IDN? 9830ab54
  1 SYST:CONF:DIRectory? 91089ef8
  4 *IDN? 784072ad
  4 *opt? 43c84bed
  9 DIAG:FLASH:CAT? c42d9e6e
  16 SYST:PRES 2740a6c5
  2 SYST:FPR af8d11b4
  2 diag:portcount? 92115378
  62 CALC:PAR:MNUM?;SEL? 47db5bc9
  28 SENS:FREQ:STAR?;STOP? df815f83
  8 CALC:PAR:DEL effc05a1
  44 CALC:PAR:DEF:EXT a71f51f7
  8 DISP:WIND:TRACE:FEED 4502a23f
  26 SOUR:POW? df86756b
  14 SENS:SWE:POIN? 74699f15
  1 CALC:MEAS5:PAR? 57340608
  16 SOUR:POW1:ATT:AUTO 5d44444b
  16 SOUR:POW2:ATT:AUTO 865dfa6a
  16 SOUR:POW3:ATT:AUTO c1acd5e8
  16 SOUR:POW4:ATT:AUTO a6b50e5b
  2 SENS:SWE:POIN 456b2f42
  218 SENS:BWID 4c45f660
  26 SENS:SWE:TYPE db176273
  14 SENS:FREQ:CW 49c484b0
  242 SOUR:POW 93a23864
  700 TRIG:SOUR 3d544460
  700 SENS:SWE:TRIG:MODE 10bf9e91
  700 SENS:SWE:MODE cffb57a1
  4 diag:eeupdatehw ac53b9c8
  2 diag:poke:long 69cdb831
  1 CALC:MEAS6:PAR? caae5822
  12 SIM:BENCH:CABL c20b39ae
  24 DIAG:RXCAL:STATE 732f43a3
  24 CALC:PAR:DEL:ALL 5354a166
  24 DISP:WIND:TRACE1:FEED 7270a2f7
  1 CALC:MEAS7:SETT1 4899fc58
  1 CALC:MEAS7:SETT2 4c8591c2
  24 SENS:PATH:CONF:ELEM fa7d2b9c
  12 SENS:PATH:CONF:ELEM? 929ec652
  12 DISP:WIND:TRACE2:FEED a1edc5cd
  204 SENS:SEGM:LIST 62989676
  60 CALC:PAR:SEL a9a04cc6
  216 DISP:WIND:TRACE2:SEL 1cfd038b
  24 SYST:MEAS:CAT? 01017ce5
  2 SYST:MEAS8:NAME?;:SYST:MEAS9:NAME? 83ff792f
  396 SENS:AVER:STAT 3c941d2e
  204 SENS:AVER:CLE 48f32f2a
  204 SENS:AVER:COUN 94f305ef
  24 CALC:FUNCTION:STAT 91db70d7
  204 DISP:WIND:TRACE1:SEL 2299f260
  12 DISP:WIND:TRACE1:STAT b5a6fb3c
  12 CALC:math:mem c51edff9
  12 CALC:math:func 63171553
  12 display:window:trace2:y:pdivision 24da70a1
  1 CALC:MEAS11:PAR? 88eabe0d
  2 SYST:MEAS13:NAME?;:SYST:MEAS14:NAME? c1440cc2
  8 DIAG:FLASHARRAY 90dcb592
  16 DIAG:POKE 9a004211
  8 DIAG:EEUPDATEHW 78248956
  8 DIAG:FLASHARRAY? 7e8f110e
  10 diag:fcal:load 76007805
  12 SYST:ERR? f4e53c3b
  1 CALC:MEAS15:PAR? a84e7711
  2 SYST:MEAS17:NAME?;:SYST:MEAS18:NAME? a036ff30
  1 CALC:MEAS20:PAR? 653e368d
  2 SYST:MEAS22:NAME?;:SYST:MEAS23:NAME? 6fd34514
  1 CALC:MEAS24:PAR? e408c63e
  2 SYST:MEAS26:NAME?;:SYST:MEAS27:NAME? a25b9a76
  1 CALC:MEAS29:PAR? 0fadb334
  2 SYST:MEAS31:NAME?;:SYST:MEAS32:NAME? ec65582e
  1 CALC:MEAS33:PAR? c6f1493d
  2 SYST:MEAS35:NAME?;:SYST:MEAS36:NAME? 794c03f6
  1 CALC:MEAS38:PAR? c825a221
  2 SYST:MEAS40:NAME?;:SYST:MEAS41:NAME? b348319a
  2 diag:mm:data:push 02ce2c40
  1 CALC:MEAS45:PAR? a0d923b3
  1 CALC:MEAS46:PAR? 4f1c02f8
  1 CALC:MEAS47:SETT1 34604bef
  1 CALC:MEAS47:SETT2 593d41ee
  4 DIAG:CMPCAL:STATE 7508f917
  4 DIAG:MXCAL:STATE 910246a6
  2 SYST:MEAS48:NAME?;:SYST:MEAS49:NAME? 01763356
  1 CALC:MEAS51:PAR? 24689b3f
  2 SYST:MEAS53:NAME?;:SYST:MEAS54:NAME? 66429b2b
  1 CALC:MEAS55:PAR? 99d7df7f
  2 SYST:MEAS57:NAME?;:SYST:MEAS58:NAME? 679613c0
  1 CALC:MEAS60:PAR? bbcd1bd4
  2 SYST:MEAS62:NAME?;:SYST:MEAS63:NAME? 0b1482ac
