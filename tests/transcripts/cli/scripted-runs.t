A scripted run leaves its files, shows no progress lines unless asked, and counts on standard
error the waits the simulator skipped.

  $ cp "$DATA/RcvrChar.dat" . && printf 'clear\nselect R1\nrun\nwait\n' |
  > rcvrchar --workdir . --analyzer sim:default --yes --trace trace.txt > out.txt 2> err.txt; echo "status $?"
  status 0
  $ grep -c '^All requested cals complete, click Exit to apply.$' out.txt; grep -c '^  -- ' out.txt; sed -E 's/[0-9.]+ s$/N s/' err.txt
  1
  0
  rcvrchar: protocol waits counted by the virtual clock: N s
  $ ls -d FlashCommands.txt RcvrChar_AllMeasuredData_R1.csv rcvrCharRaw_R1.txt analyzer-sim && grep -q DIAG:FLASHARRAY trace.txt && echo traced
  FlashCommands.txt
  RcvrChar_AllMeasuredData_R1.csv
  analyzer-sim
  rcvrCharRaw_R1.txt
  traced

"* = Yes" also acknowledges the boxes that offer only OK; --progress shows where the run is,
counting afresh in each run; --json ends with a summary for scripts.

  $ echo '* = Yes' > answers.txt && printf 'clear\nselect R1\nrun\nwait\nrun\nwait\n' |
  > rcvrchar --analyzer sim:default --answers answers.txt --progress --json > again.txt 2> /dev/null; echo "status $?"
  status 0
  $ grep -c 'Connections\] Connect cable to PORT 1\.$' again.txt; grep -c '^  -- receiver 1 of this run, ' again.txt; grep -c '^  -- R1: segment 2 of 2, power level 1 of ' again.txt
  4
  2
  2
  $ tail -n 1 again.txt | python3 -c 'import json, sys; s = json.load(sys.stdin); r = s["receivers"]; print(s["status"], s["run_failed"], r[0]["name"], r[0]["state"], "/", r[1]["state"])'
  0 False R1 characterized / nothing stored
