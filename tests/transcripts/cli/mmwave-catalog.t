On a millimetre-wave system the receivers' stored state comes from listings of the ports'
data files: a recent file of the right size is stored, a missing one is nothing stored. The
last listing stays in the working directory as "dir" writes it, the file under its own name.

  $ cp "$DATA/RcvrChar.dat" . && cat > s.json <<END
  > {"idn": "Velquor Technologies,T3872B,MY2,A.13.55.06", "options": "010,080",
  >  "mmwave_catalog": "Default,T3951A Broadband", "mmwave_active": "T3951A Broadband",
  >  "stored": [{"receiver": "R1", "age_days": 2, "records": 220}, {"receiver": "B", "age_days": 9, "records": 220}]}
  > END
  $ printf 'exit\n' | rcvrchar --analyzer sim:s.json --json --yes
  Analyzer: Velquor Technologies,T3872B,MY2,A.13.55.06
  This Characterization will run in two parts: first R channels, then port receivers.
  Accessories you will need:
  1)  RF cable with 1.0mm connectors (F-F)
  2)  1.0mm pad(s) totalling approximately 20dB
  {"receivers":[{"name":"R1","selected":true,"state":"stored"},{"name":"R2","selected":true,"state":"nothing stored"},{"name":"A","selected":true,"state":"nothing stored"},{"name":"B","selected":true,"state":"stored, older than 7 days"}],"run_failed":false,"write_failed":false,"status":0,"workdir":"$WORK","analyzer":"Velquor Technologies,T3872B,MY2,A.13.55.06"}
  ! rcvrchar: protocol waits counted by the virtual clock: 0.25 s
  $ tr -d '\r' < fileInfo.txt | sed 's|^[0-9/]*  [0-9:]* [AP]M|DATE|'
   Volume in drive C has no label.
   Volume Serial Number is 5A1C-0E77
  
   Directory of C:\ProgramData\Velquor\Network Analyzer\Configurations\T3951A Broadband\Port 2\Factory Cal Data
  
  DATE             12342 RcvrCharTest.dat
                 1 File(s)          12342 bytes
                 0 Dir(s)  107374182400 bytes free
  $ rcvrchar export --analyzer sim:s.json && ls *Exported*
  Wrote $WORK/RcvrChar_R1_Exported.txt
  Wrote $WORK/RcvrChar_B_Exported.txt
  RcvrChar_B_Exported.txt
  RcvrChar_R1_Exported.txt
