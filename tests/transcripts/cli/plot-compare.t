An overlay needs something to lay over: a characterization whose frequencies lie apart from
the other's has no difference to draw, and the newest backup beside the file is used only
when it holds the same receiver; one of another receiver is passed over. A file compared
with itself has a difference panel.

  $ cp "$DATA/RcvrChar.dat" . && echo '{"stored": [{"receiver": "A", "age_days": 2, "records": 4}]}' > a.json &&
  > printf 'Delete previous calibrations? = Yes\nReload now? = No\nCal selections adjusted = OK\nExit without finishing cal? = Yes\n' > answers.txt &&
  > printf 'clear\nselect R1\nrun\n' | rcvrchar --analyzer sim:a.json --answers answers.txt > /dev/null 2>&1; rcvrchar backups
  DATE-TIME-MY00000001  serial MY00000001  T3872A  receivers A
    A: read TIME before erase, stored TIME, 246 bytes
  $ printf 'clear\nselect R1\nrun\nwait\n' | rcvrchar --analyzer sim --yes > log.txt 2>&1; echo "status $?"
  status 0
  $ rcvrchar plot rcvrCharRaw_R1.txt --compare-backup -o b.svg
  ! --compare-backup: no backup in backups holds a characterization of receiver R1
  [1]
  $ awk -F', ' 'NR > 5 { $1 = sprintf("%.0f", $1 + 1000000000000) } { print }' OFS=', ' rcvrCharRaw_R1.txt > far.txt && sed -n 6p far.txt | cut -c 1-30
  1000500000000, (-38.068291,-0.
  $ rcvrchar plot rcvrCharRaw_R1.txt --compare far.txt -o c.svg
  ! rcvrCharRaw_R1.txt and far.txt share no frequency range to take a difference over
  [1]
  $ rcvrchar plot rcvrCharRaw_R1.txt --compare rcvrCharRaw_R1.txt -o c.svg && grep -c '>Difference (dB)<' c.svg
  Wrote c.svg
  1

A backup whose data file has gone is named with the file that cannot be opened, not read as
an empty one.

  $ cp backups/*/RcvrChar_A_Exported.txt . && rm backups/*/RcvrChar_A.dat && rcvrchar plot RcvrChar_A_Exported.txt --compare-backup -o d.svg
  ! Cannot open characterization file backups/DATE-TIME-MY00000001/RcvrChar_A.dat
  [1]
