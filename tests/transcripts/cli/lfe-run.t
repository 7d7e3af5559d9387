A low frequency extension receiver's files and flash entry go by its short name, and the
run record lists those files. Each of its sweeps turns the extension on with the sweep
parameter that goes with it.

  $ cp "$DATA/RcvrChar.dat" . && sed 's/T3871B/T3877A/' "$DATA/scenarios/two-port.json" > lfe.json && printf 'clear\nselect R1 LOW FREQUENCY EXTENSION\nrun\nwait\n' > operator.script && rcvrchar --analyzer sim:lfe.json --script operator.script --yes --trace trace.txt > log.txt; echo $?; ls *LFE*; grep -B2 -A6 '"files"' run.json
  > grep -a -c '^> SENS:SWE:LFEX:STAT ON' trace.txt; grep -a -c '^> DIAG:SWEEP_PARM "LowFreqExt","TRUE"' trace.txt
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
  1
  1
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

Agreed, the old cal is erased by the extension's flash entry name, with nothing logged and
no error queue read after it.

  $ printf 'Delete previous calibrations? = Yes\nReload now? = No\nCal selections adjusted = OK\nExit without finishing cal? = Yes\n' > answers.txt && rm -f FlashCommands.txt
  > printf 'clear\nselect R1\nrun\n' | rcvrchar --analyzer sim:lfe.json --sim-state state --clock virtual --answers answers.txt --trace erase.txt 2>&1 | grep -a 'Erased and not characterized again:'
  > grep -a -A1 'file:erase' erase.txt; ls state/flash/RCVRCHAR; tr -d '\r' < FlashCommands.txt
  Erased and not characterized again: R1 LOW FREQUENCY EXTENSION; its backup is in $WORK/backups/DATE-TIME-MY00000003
  > DIAG:FLASH:file:erase "RCVRCHAR","R1_LFE"
  @ Application.reset()
  Initialized file

A second characterization backs up the first; the run report lays the new one over that
backup, found by the extension's short name.

  $ mkdir again && cd again && cp ../RcvrChar.dat ../lfe.json . && for i in 1 2; do printf 'clear\nselect R1 LOW FREQUENCY EXTENSION\nrun\nwait\n' | rcvrchar --analyzer sim:lfe.json --sim-state state --yes > /dev/null 2>&1; done; ls backups/*; rcvrchar report -o r.html && grep -o 'New characterization of [^(]*replaced\|No overlay[^<]*' r.html
  RcvrChar_R1_LFE.dat
  RcvrChar_R1_LFE_Exported.txt
  manifest.json
  Wrote r.html
  New characterization of R1 LOW FREQUENCY EXTENSION over the one it replaced
