A run that ends on an error: R1 replaces the characterization stored before, so it is backed
up; A reads bad data every time, the operator has it measured again once and then quits. The
run record tells all of it, and the charts draw the failed receiver, its sweep and R1 over
what it replaced.

  $ cp "$DATA/RcvrChar.dat" . && cat > s.json <<'END'
  > {"options": "010,080",
  >  "stored": [{"receiver": "R1", "age_days": 3, "records": 120}],
  >  "faults": {"bad_data": {"A": 9}}}
  > END
  > printf 'Connections = OK\nSome Cals Deferred = OK\nReload TVA cals and continue now? = Yes\nReload now? = Yes\nDelete previous calibrations? = Yes\nExit without finishing cal? = Yes\nCharacterization data issue! = Retest, Quit\nError = OK\n* = OK\n' > answers.txt
  $ printf 'clear\nselect R1,A\nrun\nwait\n' | rcvrchar --analyzer sim:s.json --answers answers.txt
  Analyzer: Velquor Technologies,T3872A,MY00000001,A.13.55.06
  This Characterization will run in two parts: first R channels, then port receivers.
  Accessories you will need:
  1)  RF cable with 3.5mm connectors (F-F)
  2)  3.5mm pad(s) totalling approximately 20dB
  [Delete previous calibrations?] Receiver Characterization must erase the previous cal before calibrating some receivers.
  
  Is it OK to delete the previous calibrations for receiver(s) R1? => Yes
  Backup of the characterizations to be erased saved in $WORK/backups/DATE-TIME-MY00000001
  [Reload now?] The cal will automatically reload cal data from flash before calibrating the selected receiver(s).
  Would you like to continue? => Yes
  [Some Cals Deferred] NOTE: The following receivers will be calibrated later, following a reload of cal data from flash: A => OK
  Cal(s) to complete after reload: A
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
  First set of cals complete, will apply the cals to finish.
  [Reload TVA cals and continue now?] The cal will automatically reload cals on the TVA before calibrating receiver(s): A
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
  [Characterization data issue!] The characterization data just taken for receiver A appears to be bad.  Please select an action:
  114 frequencies fail the bad-connection criteria:
  - compression does not grow from one level to the next: 0.5 GHz, 0.6 GHz, 0.7 GHz, 0.8 GHz, 0.9 GHz, 1 GHz and 108 more
  - compression overshoots the next level: 0.5 GHz, 0.6 GHz, 0.7 GHz, 0.8 GHz, 0.9 GHz, 1 GHz and 108 more => Retest
  [Please Note] Before retesting this receiver, please:
    1)  Disconnect all current connections
    2)  Clean all connections
    3)  Verify bulkhead connectors are properly torqued
    4)  Ensure cable is of good quality
    5)  Torque all connections, including cable, when prompted
    6)  As test is running do NOT disturb unit or cable
  
  Press OK to continue. => OK
  Cal will be repeated
  Started Cal A
  Almost Done with Cal
  Writing Cal File
  .
  [Characterization data issue!] The characterization data just taken for receiver A appears to be bad.  Please select an action:
  114 frequencies fail the bad-connection criteria:
  - compression does not grow from one level to the next: 0.5 GHz, 0.6 GHz, 0.7 GHz, 0.8 GHz, 0.9 GHz, 1 GHz and 108 more
  - compression overshoots the next level: 0.5 GHz, 0.6 GHz, 0.7 GHz, 0.8 GHz, 0.9 GHz, 1 GHz and 108 more => Quit
  User aborted characterization due to bad data on receiver A
  [Error] User aborted characterization due to bad data on receiver A => OK
  Error in Cal
  All requested cals complete, click Exit to apply.
  [Exit without finishing cal?] You have not successfully calibrated receiver(s): A, B, C, D, R2, R3, R4
  Do you really want to exit now? => Yes
  [Restart] Restarting TVA Application
  ! rcvrchar: protocol waits counted by the virtual clock: 42.35 s
  [3]
  $ cat run.json && cmp run.json history/*/run.json && sha256sum RcvrChar.dat && ls backups/*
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
    "analyzer": "sim:s.json",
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
        "backup": "backups/DATE-TIME-MY00000001"
      },
      {
        "name": "A",
        "outcome": "quit on bad data",
        "retests": 1,
        "files": [
          "RcvrChar_AllMeasuredData_A.csv",
          "rcvrCharRaw_A.txt"
        ],
        "stored_in": "",
        "backup": ""
      }
    ],
    "boxes": [
      {
        "caption": "Delete previous calibrations?",
        "text": "Receiver Characterization must erase the previous cal before calibrating some receivers.\n\nIs it OK to delete the previous calibrations for receiver(s) R1?",
        "answer": "Yes"
      },
      {
        "caption": "Reload now?",
        "text": "The cal will automatically reload cal data from flash before calibrating the selected receiver(s).\nWould you like to continue?",
        "answer": "Yes"
      },
      {
        "caption": "Some Cals Deferred",
        "text": "NOTE: The following receivers will be calibrated later, following a reload of cal data from flash: A",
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
        "caption": "Reload TVA cals and continue now?",
        "text": "The cal will automatically reload cals on the TVA before calibrating receiver(s): A\nWould you like to continue?",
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
        "caption": "Characterization data issue!",
        "text": "Bad data on receiver A",
        "answer": "Retest"
      },
      {
        "caption": "Characterization data issue!",
        "text": "Bad data on receiver A",
        "answer": "Quit"
      },
      {
        "caption": "Error",
        "text": "User aborted characterization due to bad data on receiver A",
        "answer": "OK"
      },
      {
        "caption": "Exit without finishing cal?",
        "text": "You have not successfully calibrated receiver(s): A, B, C, D, R2, R3, R4\nDo you really want to exit now?",
        "answer": "Yes"
      }
    ],
    "backups": [
      "backups/DATE-TIME-MY00000001"
    ],
    "warnings": [
      "Error: User aborted characterization due to bad data on receiver A"
    ],
    "exit_status": 3
  }
  028c5c88d55378205a567811c030e4018e43167d495f01a696241f539b047aa7  RcvrChar.dat
  RcvrChar_R1.dat
  RcvrChar_R1_Exported.txt
  manifest.json
  $ grep -c ')$' rcvrCharRaw_A.txt && grep -c 'DATA AT ABOVE FREQUENCY FAILED' rcvrCharRaw_A.txt
  114
  228

As wide as a plot may be; the failing frequencies marked; a PNG compared with itself.

  $ rcvrchar plot rcvrCharRaw_A.txt -o a.svg && grep -c 'class="mark"' a.svg && grep -o 'failed the criteria ([0-9]*)' a.svg
  Wrote a.svg
  114
  failed the criteria (114)
  $ grep -o '<path[^>]*>' a.svg | sed -n '1p;$p' && sed -E -f "$FILES/untimed.sed" a.svg | md5sum
  <path class="mark" fill="#d01010" d="M72.0,534.0 l-4,8 h8 z"/>
  <path fill="#d01010" d="M454.0,584.0 l-4,8 h8 z"/>
  5a67013868e9752ac00c081a52694af5  -
  $ rcvrchar plot RcvrChar_AllMeasuredData_A.csv --frequency 5GHz --width 8192 -o a-5.svg && grep -o 'width="8192"' a-5.svg | head -n 1
  Wrote a-5.svg
  width="8192"
  $ rcvrchar plot rcvrCharRaw_R1.txt --compare-backup --view phase -o r1.svg && grep -o '<text[^>]*>[^<]*' r1.svg | sed 's/<text[^>]*>//' && grep -c 'stroke-dasharray="6 4"' r1.svg
  Wrote r1.svg
  Receiver R1: compression phase against the earlier characterization
  Model T3872A, serial MY00000001, data of TIME, rcvrCharRaw_R1.txt
  Earlier (dashed): Model T3872A, serial MY00000001, data of TIME, backups/DATE-TIME-MY00000001/RcvrChar_R1.dat
  -1.5
  -1.0
  -0.5
  Compression phase (deg)
  -0.2
  0.0
  Difference (deg)
  5
  10
  15
  20
  25
  Frequency (GHz)
  500 MHz
  2.6 GHz
  6.8 GHz
  12.8 GHz
  13 GHz
  19 GHz
  26.5 GHz
  0.05 dB
  0.1 dB
  0.2 dB
  0.5 dB
  0.05 dB earlier
  0.1 dB earlier
  0.2 dB earlier
  0.5 dB earlier
  8
  $ XDG_RUNTIME_DIR= rcvrchar plot rcvrCharRaw_R1.txt --compare rcvrCharRaw_R1.txt -o same.png && od -A d -t x1 -N 8 same.png
  Wrote same.png
  0000000 89 50 4e 47 0d 0a 1a 0a
  0000008
