A low frequency extension receiver's files and flash entry go by its short name, and the
run record lists those files.

  $ cp "$DATA/RcvrChar.dat" . && sed 's/T3871B/T3877A/' "$DATA/scenarios/two-port.json" > lfe.json && printf 'clear\nselect R1 LOW FREQUENCY EXTENSION\nrun\nwait\n' > operator.script && rcvrchar --analyzer sim:lfe.json --script operator.script --yes > log.txt; echo $?; ls *LFE*; grep -B2 -A6 '"files"' run.json
  0
  RcvrChar_AllMeasuredData_R1_LFE.csv
  rcvrCharRaw_R1_LFE.txt
        "outcome": "characterized",
        "retests": 0,
        "files": [
          "RcvrChar_AllMeasuredData_R1_LFE.csv",
          "rcvrCharRaw_R1_LFE.txt"
        ],
        "stored_in": "flash RcvrChar, entry R1_LFE",
        "backup": ""
      }
  ! rcvrchar: protocol waits counted by the virtual clock: 10 s
