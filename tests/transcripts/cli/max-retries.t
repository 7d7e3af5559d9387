Unattended (--yes), a receiver whose data is bad every time is measured again as often as
--max-retries says, three times when not given and not at all with 0, and the run is then
quit with status 3.

  $ cp "$DATA/RcvrChar.dat" . && echo '{"options": "010,080", "faults": {"bad_data": {"R1": 9}}}' > s.json
  $ for n in "" 1 0; do
  >   printf 'clear\nselect R1\nrun\nwait\n' | rcvrchar --analyzer sim:s.json --yes ${n:+--max-retries $n} > log.txt 2>&1
  >   echo "status $?, R1 started $(grep -c '^Started Cal R1$' log.txt) times"; grep '^Unattended' log.txt
  > done
  status 3, R1 started 4 times
  Unattended: R1 data already repeated 3 times (--max-retries), answered Quit
  status 3, R1 started 2 times
  Unattended: R1 data already repeated 1 times (--max-retries), answered Quit
  status 3, R1 started 1 times
  Unattended: R1 data already repeated 0 times (--max-retries), answered Quit
