A narrowband path that reads more than 10 dB below the wideband one asks the operator
before the run goes on; one 9.5 dB below passes without a word.

  $ cp "$DATA/RcvrChar.dat" . && for loss in -10.5 -9.5; do
  > printf '{"options": "010,080", "faults": {"narrowband_loss_db": {"A": %s}}}' $loss > s.json
  > printf 'clear\nselect R1,A\nrun\nwait\n' | rcvrchar --analyzer sim:s.json --yes --clock virtual > log.txt 2>&1; echo "$loss dB: status $?"
  > grep -a -A3 '^\[Narrow band IF filter path issue\]' log.txt; grep -a 'Cal Complete' log.txt; done
  -10.5 dB: status 0
  [Narrow band IF filter path issue] Receiver A appears to have an issue with narrow band path 
  The expected difference (wideband - narrowband) is about -3 +/- 2 dB
  The loss measured is -10.5
  Press OK to continue or Cancel to Abort => OK
  Cal Complete
  Cal Complete
  -9.5 dB: status 0
  Cal Complete
  Cal Complete
