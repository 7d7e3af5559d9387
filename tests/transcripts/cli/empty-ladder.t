A power ladder whose stop lies below its start has no levels: the run refuses before the
first measurement and names the ladder the receiver would have used: the low frequency
extension's, the reference receivers' on an analyzer searched in direct mode, or the test ladder.

  $ sed 's/^LFEteststoppower,-6/LFEteststoppower,-40/; s/^RChannelPwr_TstMx,10/RChannelPwr_TstMx,-42/; s/^teststoppower,0/teststoppower,-44/' "$DATA/RcvrChar.dat" > RcvrChar.dat && sed 's/T3871B/T3877A/' "$DATA/scenarios/two-port.json" > lfe.json && printf 'clear\nselect R1 LOW FREQUENCY EXTENSION\nrun\nwait\n' > lfe.script && rcvrchar --analyzer sim:lfe.json --script lfe.script --yes > log.txt 2>&1; echo "status $?"; grep -a ladder log.txt
  status 3
  The power ladder teststartpower -30, LFEteststoppower -40, testpowerstep 2 has no levels
  [Error] The power ladder teststartpower -30, LFEteststoppower -40, testpowerstep 2 has no levels => OK
  $ printf 'clear\nselect R1\nrun\nwait\n' > r1.script && rcvrchar --analyzer sim:two-port --script r1.script --yes > log.txt 2>&1; echo "status $?"; grep -a ladder log.txt
  status 3
  The power ladder RChannelPwr_TstMin -20, RChannelPwr_TstMx -42, RChannelPwr_TstStep 2 has no levels
  [Error] The power ladder RChannelPwr_TstMin -20, RChannelPwr_TstMx -42, RChannelPwr_TstStep 2 has no levels => OK
  $ printf 'clear\nselect A\nrun\nwait\n' > a.script && rcvrchar --analyzer sim:two-port --script a.script --yes > log.txt 2>&1; echo "status $?"; grep -a ladder log.txt
  status 3
  The power ladder teststartpower -30, teststoppower -44, testpowerstep 2 has no levels
  [Error] The power ladder teststartpower -30, teststoppower -44, testpowerstep 2 has no levels => OK
