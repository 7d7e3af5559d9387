The main job: every receiver of the default simulated analyzer characterized unattended, the
deferred second part included, by an operator who follows the instructions. Then what the
run left: the flash commands, the files and their contents, the run record, what the
analyzer holds, and the same data judged again without the analyzer.

  $ cp "$DATA/RcvrChar.dat" . && printf 'selectall\nrun\nwait\n' > operator.script && cat > answers.txt <<'END'
  > Connections = OK
  > Some Cals Deferred = OK
  > Reload TVA cals and continue now? = Yes
  > Reload now? = Yes
  > Delete previous calibrations? = Yes
  > Cal selections adjusted = OK
  > Check Connection = Yes
  > Characterization data issue! = Retest
  > Please Note = OK
  > Restart the analyzer application = OK
  > END
  $ rcvrchar --analyzer sim:default --script operator.script --answers answers.txt --trace trace.txt --json
  Analyzer: Velquor Technologies,T3872A,MY00000001,A.13.55.06
  This Characterization will run in two parts: first R channels, then port receivers.
  Accessories you will need:
  1)  RF cable with 3.5mm connectors (F-F)
  2)  3.5mm pad(s) totalling approximately 20dB
  [Some Cals Deferred] NOTE: The following receivers will be calibrated later, following a reload of cal data from flash: A,B,C,D => OK
  Cal(s) to complete after reload: A,B,C,D
  Cal Started
  NOTE: IF overload and unleveled messages are expected.
  Started Cal R1
  [Connections] Connect cable to PORT 1.
  Connect ** 20 ** pad to cable.
  Connect pad to "RCVR R1 IN" => OK
  [Connections] Connect cable to PORT 1.
  Connect one port of Lossy Delay Line 40317-11012 to cable.
  Connect other port of Delay Line directly to "RCVR R1 IN" => OK
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  Started Cal R2
  [Connections] Connect cable to PORT 2.
  Connect ** 20 ** pad to cable.
  Connect pad to "RCVR R2 IN" => OK
  [Connections] Connect cable to PORT 2.
  Connect one port of Lossy Delay Line 40317-11012 to cable.
  Connect other port of Delay Line directly to "RCVR R2 IN" => OK
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  Started Cal R3
  [Connections] Connect cable to PORT 3.
  Connect ** 20 ** pad to cable.
  Connect pad to "RCVR R3 IN" => OK
  [Connections] Connect cable to PORT 3.
  Connect one port of Lossy Delay Line 40317-11012 to cable.
  Connect other port of Delay Line directly to "RCVR R3 IN" => OK
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  Started Cal R4
  [Connections] Connect cable to PORT 4.
  Connect ** 20 ** pad to cable.
  Connect pad to "RCVR R4 IN" => OK
  [Connections] Connect cable to PORT 4.
  Connect one port of Lossy Delay Line 40317-11012 to cable.
  Connect other port of Delay Line directly to "RCVR R4 IN" => OK
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  First set of cals complete, will apply the cals to finish.
  [Reload TVA cals and continue now?] The cal will automatically reload cals on the TVA before calibrating receiver(s): A,B,C,D
  Would you like to continue? => Yes
  [Reload now?] The cal will automatically reload cal data from flash before calibrating the selected receiver(s).
  Would you like to continue? => Yes
  Cal Started
  NOTE: IF overload and unleveled messages are expected.
  Started Cal A
  [Connections] Connect cable from PORT 1 to "RCVR A IN" (with no pad). => OK
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  Started Cal B
  [Connections] Connect cable from PORT 2 to "RCVR B IN" (with no pad). => OK
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  Started Cal C
  [Connections] Connect cable from PORT 3 to "RCVR C IN" (with no pad). => OK
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  Started Cal D
  [Connections] Connect cable from PORT 4 to "RCVR D IN" (with no pad). => OK
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  All requested cals complete, click Exit to apply.
  [Restart] Restarting TVA Application
  {"receivers":[{"name":"R1","selected":false,"state":"characterized"},{"name":"R2","selected":false,"state":"characterized"},{"name":"R3","selected":false,"state":"characterized"},{"name":"R4","selected":false,"state":"characterized"},{"name":"A","selected":true,"state":"characterized"},{"name":"B","selected":true,"state":"characterized"},{"name":"C","selected":true,"state":"characterized"},{"name":"D","selected":true,"state":"characterized"}],"run_failed":false,"write_failed":false,"status":0,"workdir":"$WORK","analyzer":"Velquor Technologies,T3872A,MY00000001,A.13.55.06"}
  ! rcvrchar: protocol waits counted by the virtual clock: 121.9 s
  $ cat FlashCommands.txt
  Initialized file\x0D
  diag:fcal:load\x0D
  diag:fcal:load\x0D
  diag:fcal:load\x0D
  diag:fcal:load\x0D
  diag:fcal:load\x0D
  After diag fcal load  \x0D
  diag:mm:data:push 1,0\x0D
  diag:fcal:load\x0D
  After diag fcal load  \x0D
  diag:mm:data:push 1,0\x0D
  diag:fcal:load\x0D
  diag:fcal:load\x0D
  diag:fcal:load\x0D
  diag:fcal:load\x0D
  $ ls
  FlashCommands.txt
  RcvrChar.dat
  RcvrChar_AllMeasuredData_A.csv
  RcvrChar_AllMeasuredData_B.csv
  RcvrChar_AllMeasuredData_C.csv
  RcvrChar_AllMeasuredData_D.csv
  RcvrChar_AllMeasuredData_R1.csv
  RcvrChar_AllMeasuredData_R2.csv
  RcvrChar_AllMeasuredData_R3.csv
  RcvrChar_AllMeasuredData_R4.csv
  analyzer-sim
  answers.txt
  history
  operator.script
  rcvrCharRaw_A.txt
  rcvrCharRaw_B.txt
  rcvrCharRaw_C.txt
  rcvrCharRaw_D.txt
  rcvrCharRaw_R1.txt
  rcvrCharRaw_R2.txt
  rcvrCharRaw_R3.txt
  rcvrCharRaw_R4.txt
  run.json
  trace.txt
  $ md5sum RcvrChar_AllMeasuredData_*.csv rcvrCharRaw_*.txt analyzer-sim/flash/RCVRCHAR/*.bin; sed -E -f "$FILES/untimed.sed" trace.txt | md5sum
  2ac213b57395c39605c34a5f18db6dec  RcvrChar_AllMeasuredData_A.csv
  2ac213b57395c39605c34a5f18db6dec  RcvrChar_AllMeasuredData_B.csv
  2ac213b57395c39605c34a5f18db6dec  RcvrChar_AllMeasuredData_C.csv
  2ac213b57395c39605c34a5f18db6dec  RcvrChar_AllMeasuredData_D.csv
  2427b6c28de63c9bb1e243977fbbbafc  RcvrChar_AllMeasuredData_R1.csv
  2427b6c28de63c9bb1e243977fbbbafc  RcvrChar_AllMeasuredData_R2.csv
  2427b6c28de63c9bb1e243977fbbbafc  RcvrChar_AllMeasuredData_R3.csv
  2427b6c28de63c9bb1e243977fbbbafc  RcvrChar_AllMeasuredData_R4.csv
  51b55be621c729eeb808187bfce7af65  rcvrCharRaw_A.txt
  26d034c3460ce3b6fc32bd73baab169e  rcvrCharRaw_B.txt
  6ea82257f31b62cd24d53d294ac932b3  rcvrCharRaw_C.txt
  742f3975285c3dc015f6e3c2aa643176  rcvrCharRaw_D.txt
  2f9968b7ed4696be81bf87db8c55bd68  rcvrCharRaw_R1.txt
  5dde9a2b48a46edc30a2fd02e4a33e14  rcvrCharRaw_R2.txt
  75a727205ce0a2d312f9591d13b8174e  rcvrCharRaw_R3.txt
  d72e7eede75a669509a43b967b4a88d4  rcvrCharRaw_R4.txt
  fd594ec2ba85ad6252c6831d32f31524  analyzer-sim/flash/RCVRCHAR/A.bin
  8b298e6cd6bf32d10de239232e6885f8  analyzer-sim/flash/RCVRCHAR/B.bin
  660ccfddf42e7ce60f69dfe6d1f6836b  analyzer-sim/flash/RCVRCHAR/C.bin
  2c191a0611e10bf40e9b937185d9023c  analyzer-sim/flash/RCVRCHAR/D.bin
  fab8d7c954a51608ec1c53e3c9de48bd  analyzer-sim/flash/RCVRCHAR/R1.bin
  ff67717c2830d86018ca577b1d951fda  analyzer-sim/flash/RCVRCHAR/R2.bin
  5b7bf838563c5a9003fb330ea2ad98ac  analyzer-sim/flash/RCVRCHAR/R3.bin
  7fe3ee30d6dd79d27cbafafbf260d0f3  analyzer-sim/flash/RCVRCHAR/R4.bin
  15ad9e36419de3dec08b7d870b309e04  -
  $ head -n 3 RcvrChar_AllMeasuredData_A.csv | cut -c 1-300; head -n 8 rcvrCharRaw_A.txt; wc -l trace.txt
  Freq,Rec Pow(-30),Mag(-30),Phase(-30),Rec Pow(-28),Mag(-28),Phase(-28),Rec Pow(-26),Mag(-26),Phase(-26),Rec Pow(-24),Mag(-24),Phase(-24),Rec Pow(-22),Mag(-22),Phase(-22),Rec Pow(-20),Mag(-20),Phase(-20),Rec Pow(-18),Mag(-18),Phase(-18),Rec Pow(-16),Mag(-16),Phase(-16),Rec Pow(-14),Mag(-14),Phase(-14
  500000000,-30.00412,0.0088962158,0.026688647,-28.006529,0.0064880028,0.019464009,-26.010344,0.0026739761,0.0080219265,-24.01638,-0.0033639958,-0.01009199,-22.025932,-0.012916376,-0.038749129,-20.041029,-0.028012969,-0.084038906,-18.06485,-0.051832478,-0.15549745,-16.102335,-0.089318283,-0.26795483,-
  600000000,-30.004084,0.0088167815,0.026450343,-28.00647,0.0064300871,0.019290261,-26.01025,0.0026501166,0.0079503488,-24.016233,-0.0033340026,-0.010002006,-22.025702,-0.012801334,-0.038403999,-20.040665,-0.027763896,-0.08329168,-18.064274,-0.051372867,-0.1541186,-16.101431,-0.088529631,-0.26558891,-
  1
  A
  25
  -3
  30
  500000000, (-18.06485,-0.051832478,-0.15549745), (-14.161091,-0.14807434,-0.44422305), (-12.252615,-0.23959813,-0.71879441), (-8.6086435,-0.59562719,-1.7868814)
  600000000, (-18.064274,-0.051372867,-0.1541186), (-14.159676,-0.14677562,-0.44032684), (-12.250419,-0.23751834,-0.71255499), (-8.6035604,-0.59065962,-1.7719789)
  700000000, (-18.063749,-0.050954945,-0.15286483), (-14.158389,-0.14559446,-0.43678337), (-12.248422,-0.23562652,-0.70687956), (-8.5989332,-0.58613819,-1.7584147)
  5626 trace.txt
  $ cat run.json
  {
    "version": 1,
    "instrument": {
      "identity": "Velquor Technologies,T3872A,MY00000001,A.13.55.06",
      "model": "T3872A",
      "serial": "MY00000001",
      "options": [
        "010",
        "080"
      ]
    },
    "analyzer": "sim:default",
    "configuration": {
      "file": "$WORK/RcvrChar.dat",
      "sha256": "028c5c88d55378205a567811c030e4018e43167d495f01a696241f539b047aa7"
    },
    "started": "TIME",
    "ended": "TIME",
    "history_folder": "history/DATE-TIME",
    "receivers": [
      {
        "name": "R1",
        "outcome": "characterized",
        "retests": 0,
        "files": [
          "RcvrChar_AllMeasuredData_R1.csv",
          "rcvrCharRaw_R1.txt"
        ],
        "stored_in": "flash RcvrChar, entry R1",
        "backup": ""
      },
      {
        "name": "R2",
        "outcome": "characterized",
        "retests": 0,
        "files": [
          "RcvrChar_AllMeasuredData_R2.csv",
          "rcvrCharRaw_R2.txt"
        ],
        "stored_in": "flash RcvrChar, entry R2",
        "backup": ""
      },
      {
        "name": "R3",
        "outcome": "characterized",
        "retests": 0,
        "files": [
          "RcvrChar_AllMeasuredData_R3.csv",
          "rcvrCharRaw_R3.txt"
        ],
        "stored_in": "flash RcvrChar, entry R3",
        "backup": ""
      },
      {
        "name": "R4",
        "outcome": "characterized",
        "retests": 0,
        "files": [
          "RcvrChar_AllMeasuredData_R4.csv",
          "rcvrCharRaw_R4.txt"
        ],
        "stored_in": "flash RcvrChar, entry R4",
        "backup": ""
      },
      {
        "name": "A",
        "outcome": "characterized",
        "retests": 0,
        "files": [
          "RcvrChar_AllMeasuredData_A.csv",
          "rcvrCharRaw_A.txt"
        ],
        "stored_in": "flash RcvrChar, entry A",
        "backup": ""
      },
      {
        "name": "B",
        "outcome": "characterized",
        "retests": 0,
        "files": [
          "RcvrChar_AllMeasuredData_B.csv",
          "rcvrCharRaw_B.txt"
        ],
        "stored_in": "flash RcvrChar, entry B",
        "backup": ""
      },
      {
        "name": "C",
        "outcome": "characterized",
        "retests": 0,
        "files": [
          "RcvrChar_AllMeasuredData_C.csv",
          "rcvrCharRaw_C.txt"
        ],
        "stored_in": "flash RcvrChar, entry C",
        "backup": ""
      },
      {
        "name": "D",
        "outcome": "characterized",
        "retests": 0,
        "files": [
          "RcvrChar_AllMeasuredData_D.csv",
          "rcvrCharRaw_D.txt"
        ],
        "stored_in": "flash RcvrChar, entry D",
        "backup": ""
      }
    ],
    "boxes": [
      {
        "caption": "Some Cals Deferred",
        "text": "NOTE: The following receivers will be calibrated later, following a reload of cal data from flash: A,B,C,D",
        "answer": "OK"
      },
      {
        "caption": "Connections",
        "text": "Connect cable to PORT 1.\r\nConnect ** 20 ** pad to cable.\r\nConnect pad to \"RCVR R1 IN\"",
        "answer": "OK"
      },
      {
        "caption": "Connections",
        "text": "Connect cable to PORT 1.\r\nConnect one port of Lossy Delay Line 40317-11012 to cable.\r\nConnect other port of Delay Line directly to \"RCVR R1 IN\"",
        "answer": "OK"
      },
      {
        "caption": "Connections",
        "text": "Connect cable to PORT 2.\r\nConnect ** 20 ** pad to cable.\r\nConnect pad to \"RCVR R2 IN\"",
        "answer": "OK"
      },
      {
        "caption": "Connections",
        "text": "Connect cable to PORT 2.\r\nConnect one port of Lossy Delay Line 40317-11012 to cable.\r\nConnect other port of Delay Line directly to \"RCVR R2 IN\"",
        "answer": "OK"
      },
      {
        "caption": "Connections",
        "text": "Connect cable to PORT 3.\r\nConnect ** 20 ** pad to cable.\r\nConnect pad to \"RCVR R3 IN\"",
        "answer": "OK"
      },
      {
        "caption": "Connections",
        "text": "Connect cable to PORT 3.\r\nConnect one port of Lossy Delay Line 40317-11012 to cable.\r\nConnect other port of Delay Line directly to \"RCVR R3 IN\"",
        "answer": "OK"
      },
      {
        "caption": "Connections",
        "text": "Connect cable to PORT 4.\r\nConnect ** 20 ** pad to cable.\r\nConnect pad to \"RCVR R4 IN\"",
        "answer": "OK"
      },
      {
        "caption": "Connections",
        "text": "Connect cable to PORT 4.\r\nConnect one port of Lossy Delay Line 40317-11012 to cable.\r\nConnect other port of Delay Line directly to \"RCVR R4 IN\"",
        "answer": "OK"
      },
      {
        "caption": "Reload TVA cals and continue now?",
        "text": "The cal will automatically reload cals on the TVA before calibrating receiver(s): A,B,C,D\nWould you like to continue?",
        "answer": "Yes"
      },
      {
        "caption": "Reload now?",
        "text": "The cal will automatically reload cal data from flash before calibrating the selected receiver(s).\nWould you like to continue?",
        "answer": "Yes"
      },
      {
        "caption": "Connections",
        "text": "Connect cable from PORT 1 to \"RCVR A IN\" (with no pad).",
        "answer": "OK"
      },
      {
        "caption": "Connections",
        "text": "Connect cable from PORT 2 to \"RCVR B IN\" (with no pad).",
        "answer": "OK"
      },
      {
        "caption": "Connections",
        "text": "Connect cable from PORT 3 to \"RCVR C IN\" (with no pad).",
        "answer": "OK"
      },
      {
        "caption": "Connections",
        "text": "Connect cable from PORT 4 to \"RCVR D IN\" (with no pad).",
        "answer": "OK"
      }
    ],
    "backups": [],
    "warnings": [],
    "exit_status": 0
  }

What the analyzer holds, read back from its flash: a record for every point of the
configuration's bands, the measured ones and below.

  $ rcvrchar export && md5sum RcvrChar_*_Exported.txt; head -n 7 RcvrChar_R1_Exported.txt
  Wrote $WORK/RcvrChar_R1_Exported.txt
  Wrote $WORK/RcvrChar_R2_Exported.txt
  Wrote $WORK/RcvrChar_R3_Exported.txt
  Wrote $WORK/RcvrChar_R4_Exported.txt
  Wrote $WORK/RcvrChar_A_Exported.txt
  Wrote $WORK/RcvrChar_B_Exported.txt
  Wrote $WORK/RcvrChar_C_Exported.txt
  Wrote $WORK/RcvrChar_D_Exported.txt
  e714182f8d4f5066d3bb6e6b647f0ffe  RcvrChar_A_Exported.txt
  b730bd0e254198a60a08ba2b480b35dc  RcvrChar_B_Exported.txt
  a78f41ddd50ae7d2e0953413abcc4be2  RcvrChar_C_Exported.txt
  785c381b06015627e63be8c23cb90128  RcvrChar_D_Exported.txt
  c74da8665ae64c59c6e09af2f39367a3  RcvrChar_R1_Exported.txt
  c2a247e4114a91ff4e7420adef000083  RcvrChar_R2_Exported.txt
  a9389610a8960231cfd501002d128617  RcvrChar_R3_Exported.txt
  fe35547c7b6ba1f243994d4b3ef7d46b  RcvrChar_R4_Exported.txt
  1
  R1
  25
  -3
  30
  10000000, (0,0,0), (0,0,0), (0,0,0), (0,0,0)
  15000000, (0,0,0), (0,0,0), (0,0,0), (0,0,0)

Judged again without the analyzer, the raw data gives the same result file.

  $ mkdir out && rcvrchar reprocess --csv RcvrChar_AllMeasuredData_R1.csv --receiver R1 --model T3872A --options 010,080 --out out
  R1: 114 frequencies, passed; wrote $WORK/out/rcvrCharRaw_R1.txt, $WORK/out/RcvrChar_R1.dat
  $ cmp out/rcvrCharRaw_R1.txt rcvrCharRaw_R1.txt && md5sum out/RcvrChar_R1.dat
  0acb159501eda055143f897ab6d31e8c  out/RcvrChar_R1.dat
  $ rcvrchar reprocess --csv RcvrChar_AllMeasuredData_A.csv --receiver A --model T3872A --options 010,080 --out out --json
  {"receiver":"A","frequencies":114,"passed":true,"failed_frequencies":0,"files":["$WORK/out/rcvrCharRaw_A.txt","$WORK/out/RcvrChar_A.dat"],"status":0}

A low-frequency extension receiver's files carry its short name.

  $ mkdir out/lfe && cd out/lfe && rcvrchar reprocess --csv "$FILES/RcvrChar_AllMeasuredData_R1_LFE.csv" --receiver 'R1 LOW FREQUENCY EXTENSION' --model T3877A --file "$DATA/RcvrChar.dat" --out . && ls
  R1_LFE: 49 frequencies, passed; wrote $WORK/out/lfe/rcvrCharRaw_R1_LFE.txt, $WORK/out/lfe/RcvrChar_R1_LFE.dat
  RcvrChar_R1_LFE.dat
  rcvrCharRaw_R1_LFE.txt

The narrowband loss and attenuator typed are the ones the image keeps.

  $ mkdir nb && rcvrchar reprocess --csv RcvrChar_AllMeasuredData_R1.csv --receiver R1 --model T3872A --options 010,080 --nb-loss -7.5 --nb-atten 20 --out nb && rcvrchar decode nb/RcvrChar_R1.dat | head -n 6
  R1: 114 frequencies, passed; wrote $WORK/nb/rcvrCharRaw_R1.txt, $WORK/nb/RcvrChar_R1.dat
  1
  R1
  25
  -7.5
  20
  10000000, (0,0,0), (0,0,0), (0,0,0), (0,0,0)

A reading that is not a finite number (a run writes one when a trace read fails) fails the
criteria at its frequency; bad data may be quit or stored with its defaults, the last
record keeping its frequency and holding zeros after it.

  $ sed '4s/,[^,]*/,nan/g' RcvrChar_AllMeasuredData_R1.csv > nan.csv && rcvrchar reprocess --csv nan.csv --receiver R1 --model T3872A --options 010,080 --out out --json
  {"receiver":"R1","frequencies":114,"passed":false,"failed_frequencies":1,"files":["$WORK/out/rcvrCharRaw_R1.txt"],"status":2,"criterion":"bad connection","first_failed_frequency_hz":700000000.0}
  ! The data of receiver R1 failed the bad-connection criteria
  [2]
  $ grep -c FAILED out/rcvrCharRaw_R1.txt
  1
  $ sed '5s/,[^,]*/,-inf/g' RcvrChar_AllMeasuredData_R1.csv > inf.csv && rcvrchar reprocess --csv inf.csv --receiver R1 --model T3872A --options 010,080 --out out
  R1: 114 frequencies, failed the bad-connection criteria at 1 frequency, the first at 800000000 Hz; wrote $WORK/out/rcvrCharRaw_R1.txt
  ! The data of receiver R1 failed the bad-connection criteria
  [2]
  $ rcvrchar reprocess --csv inf.csv --receiver R1 --model T3872A --options 010,080 --out out --on-bad-data quit
  R1: 114 frequencies, failed the bad-connection criteria at 1 frequency, the first at 800000000 Hz; wrote $WORK/out/rcvrCharRaw_R1.txt
  ! User aborted characterization due to bad data on receiver R1
  [2]
  $ rcvrchar reprocess --csv inf.csv --receiver R1 --model T3872A --options 010,080 --out out --on-bad-data default; od -A d -t x1 out/RcvrChar_R1.dat | tail -n 4
  R1: 114 frequencies, failed the bad-connection criteria at 1 frequency, the first at 800000000 Hz; wrote $WORK/out/rcvrCharRaw_R1.txt, $WORK/out/RcvrChar_R1.dat
  0007600 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00
  *
  0007632 00 00 00 00 00 00
  0007638
  ! The data of receiver R1 failed the bad-connection criteria

With option 210 a top reading that compresses by more than 0.01 dB but less than the 0.05 dB
level's tolerance is that level's point; the option may be typed with blanks around it.

  $ sed -E '2s/,[^,]*,([^,]*)$/,-0.02,\1/' RcvrChar_AllMeasuredData_R1.csv > weak.csv && rcvrchar reprocess --csv weak.csv --receiver R1 --model T3872A --options ' 210' --out out && grep -c ',-0.02,' out/rcvrCharRaw_R1.txt
  R1: 114 frequencies, passed; wrote $WORK/out/rcvrCharRaw_R1.txt, $WORK/out/RcvrChar_R1.dat
  1

A raw file that is not what a run writes is refused, the line named and what is wrong with it
told; nothing is written.

  $ mkdir bad && sed '3s/^\([^,]*\)0,/\11,/' RcvrChar_AllMeasuredData_R1.csv > freq.csv && rcvrchar reprocess --csv freq.csv --receiver R1 --model T3872A --options 010,080 --out bad
  ! freq.csv line 3: frequency 600000001 differs from the band plan's 600000000
  [1]
  $ sed '3s/^\([^,]*\),/\10,/' RcvrChar_AllMeasuredData_R1.csv > freq.csv && rcvrchar reprocess --csv freq.csv --receiver R1 --model T3872A --options 010,080 --out bad
  ! freq.csv line 3: frequency 6000000000 differs from the band plan's 600000000
  [1]
  $ sed '4s/,[^,]*$//' RcvrChar_AllMeasuredData_R1.csv > short.csv && rcvrchar reprocess --csv short.csv --receiver R1 --model T3872A --options 010,080 --out bad
  ! short.csv line 4: expected 49 cells, found 48
  [1]
  $ sed '5s/,[^,]*/,x/7' RcvrChar_AllMeasuredData_R1.csv > word.csv && rcvrchar reprocess --csv word.csv --receiver R1 --model T3872A --options 010,080 --out bad
  ! word.csv line 5: cell 8 "x" is not a number
  [1]
  $ sed '$p' RcvrChar_AllMeasuredData_R1.csv > long.csv && rcvrchar reprocess --csv long.csv --receiver R1 --model T3872A --options 010,080 --out bad
  ! long.csv line 116: more frequencies than the 114 the band plan measures
  [1]
  $ sed '$d' RcvrChar_AllMeasuredData_R1.csv > cut.csv && rcvrchar reprocess --csv cut.csv --receiver R1 --model T3872A --options 010,080 --out bad
  ! cut.csv line 114: the file ends after 113 frequencies; the band plan measures 114
  [1]
  $ ls bad

A result file that cannot be written is named, and the run ends as an error; the other file
is still written.

  $ mkdir -p raw/rcvrCharRaw_R1.txt img/RcvrChar_R1.dat && rcvrchar reprocess --csv RcvrChar_AllMeasuredData_R1.csv --receiver R1 --model T3872A --options 010,080 --out raw
  ! Cannot write the raw result file rcvrCharRaw_R1.txt ($WORK/raw/rcvrCharRaw_R1.txt): Is a directory; any earlier file of that name is left as it was
  [1]
  $ rcvrchar reprocess --csv RcvrChar_AllMeasuredData_R1.csv --receiver R1 --model T3872A --options 010,080 --out img --json; ls -p raw img
  img:
  RcvrChar_R1.dat/
  rcvrCharRaw_R1.txt
  
  raw:
  RcvrChar_R1.dat
  rcvrCharRaw_R1.txt/
  ! Cannot write the image RcvrChar_R1.dat ($WORK/img/RcvrChar_R1.dat): Is a directory; any earlier file of that name is left as it was

The charts of a result file and of the raw data at one frequency, and the run's report.

  $ rcvrchar plot rcvrCharRaw_A.txt -o a.svg && sed -E -f "$FILES/untimed.sed" a.svg | md5sum && grep -c '<text' a.svg
  Wrote a.svg
  2910a8438e4062c8aa99cb4e7bb71dac  -
  27
  $ rcvrchar-gui plot rcvrCharRaw_A.txt -o g.svg --width 700 --height 500 && rcvrchar plot rcvrCharRaw_A.txt -o c.svg --width 700 --height 500 && sed -E -f "$FILES/untimed.sed" g.svg > g.untimed && sed -E -f "$FILES/untimed.sed" c.svg | cmp - g.untimed && grep -o '<svg[^>]*>' g.svg
  Wrote g.svg
  Wrote c.svg
  <svg xmlns="http://www.w3.org/2000/svg" width="700" height="500" viewBox="0 0 700 500" font-family="DejaVu Sans, Arial, sans-serif" font-size="12">
  $ rcvrchar plot RcvrChar_AllMeasuredData_A.csv --frequency 2.5GHz -o csv.svg && sed -E -f "$FILES/untimed.sed" csv.svg | md5sum
  Wrote csv.svg
  67073566f6cb712e205722d3c35c69a4  -
  $ rcvrchar report -o report.html && sed -E -f "$FILES/untimed.sed" report.html | sed "s|$PWD|WORK|g" > untimed.html && grep -o '<h[1-3][^<]*' untimed.html && md5sum untimed.html
  Wrote report.html
  <h1>Receiver characterization of T3872A MY00000001, TIME
  <h2>Receivers
  <h2>Compression points (dBm), lowest to highest over frequency
  <h2>Charts
  <h3>Receiver R1
  <h3>Receiver R2
  <h3>Receiver R3
  <h3>Receiver R4
  <h3>Receiver A
  <h3>Receiver B
  <h3>Receiver C
  <h3>Receiver D
  <h2>Warnings
  <h2>Boxes shown
  1adef54cb683e32934a12155eb431aee  untimed.html

R1 measured again replaces what the flash holds, so that is backed up first; restoring the
backup puts it back, after backing up what it replaces.

  $ printf 'clear\nselect R1\nrun\nwait\n' | rcvrchar --analyzer sim:default --yes | tail -n 3
  Cal Complete
  All requested cals complete, click Exit to apply.
  [Restart] Restarting TVA Application
  ! rcvrchar: protocol waits counted by the virtual clock: 20.4 s
  $ rcvrchar backups
  DATE-TIME-MY00000001  serial MY00000001  T3872A  receivers R1
    R1: read TIME before overwrite, stored TIME, 7638 bytes
  $ cd backups && ls */
  RcvrChar_R1.dat
  RcvrChar_R1_Exported.txt
  manifest.json
  $ rcvrchar restore "$(ls backups | head -n 1)"
  R1: restored from $WORK/backups/DATE-TIME-MY00000001/RcvrChar_R1.dat (7638 bytes, stored TIME), read back equal
  $ rcvrchar export > /dev/null && md5sum RcvrChar_R1_Exported.txt
  c74da8665ae64c59c6e09af2f39367a3  RcvrChar_R1_Exported.txt

Every kind of chart: a data file's phase, an export file as PNG (only its size, since its
pixels depend on the fonts installed), a chart compared with another file and with the
characterization it replaced, and a small one whose axes thin out.

  $ rcvrchar plot analyzer-sim/flash/RCVRCHAR/B.bin --view phase -o phase.svg && sed -E -f "$FILES/untimed.sed" phase.svg | md5sum && grep -o '<text[^>]*font-weight[^<]*<' phase.svg
  Wrote phase.svg
  74c5d067054da0f30346ff57e1cde4e9  -
  <text x="500.0" y="21.0" text-anchor="middle" font-weight="bold" font-size="14">Receiver B: compression phase<
  $ rcvrchar plot RcvrChar_A_Exported.txt -o a.png --width 640 --height 400 && od -A d -t x1 -N 24 a.png
  Wrote a.png
  0000000 89 50 4e 47 0d 0a 1a 0a 00 00 00 0d 49 48 44 52
  0000016 00 00 02 80 00 00 01 90
  0000024
  $ rcvrchar plot rcvrCharRaw_A.txt --compare rcvrCharRaw_B.txt -o compared.svg && sed -E -f "$FILES/untimed.sed" compared.svg | md5sum && grep -c 'stroke-dasharray' compared.svg
  Wrote compared.svg
  bd925880c296ece08ad82ec32181d1ba  -
  15
  $ rcvrchar plot rcvrCharRaw_R1.txt --compare-backup -o replaced.svg && sed -E -f "$FILES/untimed.sed" replaced.svg | sed "s|$PWD|WORK|g" | md5sum
  Wrote replaced.svg
  b56f554c923f5d5d5b307a5daadaaab9  -
  $ rcvrchar plot rcvrCharRaw_R1.txt --compare-backup --view phase -o small.png --width 120 --height 100
  ! A chart of 120 x 100 pixels leaves no room for the plot; make it larger
  [1]
  $ rcvrchar plot RcvrChar_AllMeasuredData_R1.csv --frequency 19000000000 --view phase --width 300 --height 200 -o at19.svg && sed -E -f "$FILES/untimed.sed" at19.svg | md5sum && grep -o '<text[^>]*>[^<]*' at19.svg | sed 's/<text[^>]*>//'
  Wrote at19.svg
  a15767dedea3c652189885508ca462dc  -
  Receiver R1: reading against power at 19 GHz
  Model T3872A, serial MY00000001, data of TIME, RcvrChar_AllMeasuredData_R1.csv
  -1
  0
  Reading (dB)
  -40
  Received power (dBm)
  Reading at 19 GHz
  $ rcvrchar plot RcvrChar_AllMeasuredData_R1.csv --frequency 19GHz --width 300 --height 200 -o at19.png && od -A d -t x1 -N 24 at19.png
  Wrote at19.png
  0000000 89 50 4e 47 0d 0a 1a 0a 00 00 00 0d 49 48 44 52
  0000016 00 00 01 2c 00 00 00 c8
  0000024
  $ rcvrchar plot RcvrChar_AllMeasuredData_R1.csv --frequency 3MHz -o none.svg
  Wrote none.svg
  $ rcvrchar decode --json analyzer-sim/flash/RCVRCHAR/D.bin | sed "s|$PWD|WORK|g" > d.json && md5sum d.json && cut -c 1-200 d.json
  e1c85fbc92b0d2fb749250d452cc6fdb  d.json
  {"file":"WORK/analyzer-sim/flash/RCVRCHAR/D.bin","format":1,"receiver":"D","reference_constant":25.0,"narrowband_loss_db":-3.0,"attenuator_db":30.0,"records":[{"frequency_hz":10000000.0,"points":[{"po
