The simulator's trace names each call of the automation interface with its arguments, numbers
in six significant digits without trailing zeros.

  $ cp "$DATA/RcvrChar.dat" .
  > printf 'clear\nselect R1\nrun\nwait\n' | rcvrchar --analyzer sim:default --yes --clock virtual --trace trace.txt > run.txt 2>&1; echo "run: status $?"
  > grep -a '^@ Channel\.set' trace.txt | sort | uniq -c
  run: status 0
        4 @ Channel.setAttenuatorMode(1,1)
        4 @ Channel.setAttenuatorMode(2,1)
        4 @ Channel.setAttenuatorMode(3,1)
        4 @ Channel.setAttenuatorMode(4,1)
      118 @ Channel.setContinuousSweep(true)
        1 @ Channel.setCwFrequency(0)
        2 @ Channel.setCwFrequency(1e+09)
       37 @ Channel.setIfBandwidth(1000)
        1 @ Channel.setNumberOfPoints(21)
        3 @ Channel.setSweepType(3)
        2 @ Channel.setSweepType(4)
      118 @ Channel.setTriggerSetting(1)
