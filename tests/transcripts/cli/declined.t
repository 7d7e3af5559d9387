An operator who refuses to have a stored characterization erased ends with nothing run,
nothing erased and nothing backed up: A is stored old-sized and must be erased before it
can be characterized again.

  $ cp "$DATA/RcvrChar.dat" . && cat > s.json <<END
  > {"idn": "Velquor Technologies,T3872A,MY00000001,A.13.55.06", "options": "010,080",
  >  "stored": [{"receiver": "A", "age_days": 2, "records": 4}]}
  > END
  > printf 'Delete previous calibrations? = No\n' > answers.txt
  $ printf 'clear\nselect R1,A\nrun\nwait\n' | rcvrchar --analyzer sim:s.json --answers answers.txt --json
  Analyzer: Velquor Technologies,T3872A,MY00000001,A.13.55.06
  This Characterization will run in two parts: first R channels, then port receivers.
  Accessories you will need:
  1)  RF cable with 3.5mm connectors (F-F)
  2)  3.5mm pad(s) totalling approximately 20dB
  [Delete previous calibrations?] Receiver Characterization must erase the previous cal before calibrating some receivers.
  
  Is it OK to delete the previous calibrations for receiver(s) A? => No
  {"receivers":[{"name":"R1","selected":true,"state":"nothing stored"},{"name":"R2","selected":false,"state":"nothing stored"},{"name":"R3","selected":false,"state":"nothing stored"},{"name":"R4","selected":false,"state":"nothing stored"},{"name":"A","selected":false,"state":"stored"},{"name":"B","selected":false,"state":"nothing stored"},{"name":"C","selected":false,"state":"nothing stored"},{"name":"D","selected":false,"state":"nothing stored"}],"run_failed":false,"write_failed":false,"status":0,"workdir":"$WORK","analyzer":"Velquor Technologies,T3872A,MY00000001,A.13.55.06"}
  ! rcvrchar: protocol waits counted by the virtual clock: 0.25 s
  $ rcvrchar export --analyzer sim:s.json && ls
  Wrote $WORK/RcvrChar_A_Exported.txt
  FlashCommands.txt
  RcvrChar.dat
  RcvrChar_A_Exported.txt
  analyzer-sim
  answers.txt
  history
  run.json
  s.json
