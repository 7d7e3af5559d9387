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

The size of an extension receiver's stored characterization is read from its own flash entry
(R1_LFE): one of the size the configured bands give is kept when another receiver runs, one
a word short is an old cal.

  $ mkdir -p state/flash/RCVRCHAR && head -c 5958 /dev/zero > state/flash/RCVRCHAR/R1_LFE.bin
  $ printf 'clear\nselect R1\nrun\n' | rcvrchar --analyzer sim:lfe.json --sim-state state --clock virtual 2>&1 | grep -c 'old cals'
  0
  [1]
  $ head -c 5956 /dev/zero > state/flash/RCVRCHAR/R1_LFE.bin
  $ printf 'clear\nselect R1\nrun\n' | rcvrchar --analyzer sim:lfe.json --sim-state state --clock virtual 2>&1 | grep 'old cals\|receiver(s)'
  rcvrchar: no answer for the box [Delete previous calibrations?] Due to a change in the calibration points, old cals must be erased.
  Is it OK to delete the previous calibrations for receiver(s) R1 LOW FREQUENCY EXTENSION?
