On a millimetre-wave system the stored characterizations are the ports' data files. One of
the size the configured bands give (R1: 220 points) is kept; one of another size (A) is old
and must be erased before a run.

  $ cp "$DATA/RcvrChar.dat" . && cat > s.json <<END
  > {"idn": "Velquor Technologies,T3872B,MY2,A.13.55.06", "options": "010,080",
  >  "mmwave_catalog": "Default,T3951A Broadband", "mmwave_active": "T3951A Broadband",
  >  "stored": [{"receiver": "R1", "age_days": 2, "records": 220}, {"receiver": "A", "age_days": 2, "records": 4}]}
  > END
  $ printf 'Delete previous calibrations? = No\nCal selections adjusted = OK\nExit without finishing cal? = Yes\n' > answers.txt
  $ printf 'clear\nselect R1\nrun\n' | rcvrchar --analyzer sim:s.json --answers answers.txt
  Analyzer: Velquor Technologies,T3872B,MY2,A.13.55.06
  This Characterization will run in two parts: first R channels, then port receivers.
  Accessories you will need:
  1)  RF cable with 1.0mm connectors (F-F)
  2)  1.0mm pad(s) totalling approximately 20dB
  [Delete previous calibrations?] Due to a change in the calibration points, old cals must be erased.
  Receiver Characterization must erase the previous cal before calibrating some receivers.
  
  Is it OK to delete the previous calibrations for receiver(s) A? => No
  [Cal selections adjusted] Due to a change in the calibration points, all receivers with old cals need to be calibrated
  Any old cals not selected have been added to selected cals, click 'Run Characterization' again to begin calibration.
   => OK
  ! rcvrchar: protocol waits counted by the virtual clock: 0.25 s

Agreed, B's data file on port 2 is deleted and that port pushed to the analyzer, and the
flash command log says so; R1's file stays.

  $ sed 's/"receiver": "A"/"receiver": "B"/' s.json > b.json
  > printf 'Delete previous calibrations? = Yes\nReload now? = No\nCal selections adjusted = OK\nExit without finishing cal? = Yes\n' > answers.txt && rm -rf analyzer-sim FlashCommands.txt
  > printf 'clear\nselect R1\nrun\n' | rcvrchar --analyzer sim:b.json --answers answers.txt --trace trace.txt --json 2>&1 | grep -a -o '"name":"B","selected":[a-z]*,"state":"[a-z ]*"'
  > grep -a -A1 'mm:data:push' trace.txt; tr -d '\r' < FlashCommands.txt; cd analyzer-sim && find . -name 'RcvrChar*.dat'
  "name":"B","selected":true,"state":"erased"
  > diag:mm:data:push 2,0
  > SYST:ERR?
  Initialized file
  After deleting flash file  C:\ProgramData\Velquor\Network Analyzer\Configurations\T3951A Broadband\Port 2\Factory Cal Data\RcvrCharTest.dat
  diag:mm:data:push 2,0
  ./C/ProgramData/Velquor/Network Analyzer/Configurations/T3951A Broadband/Port 1/Factory Cal Data/RcvrCharRef.dat
