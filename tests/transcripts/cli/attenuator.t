The narrow band attenuator's setting is read from the analyzer's reply, a number of dB in
double quotes. A's reply holds a letter, so it is no setting: the operator is asked, and the
default 30 dB is stored. B's reply of a single digit is a setting and is stored as given.

  $ cp "$DATA/RcvrChar.dat" . && echo '{"faults": {"attenuator_reply": {"A": "\"2x\"", "B": "\"7\""}}}' > att.json &&
  > printf 'Reload TVA cals and continue now? = Yes\nReload now? = Yes\nExit without finishing cal? = Yes\n* = OK\n' > answers.txt
  $ printf 'clear\nselect R1,R2,A,B\nrun\nwait\n' | rcvrchar --analyzer sim:att.json --answers answers.txt | grep -A2 -i 'attenuator'
  [Narrow band attenuator issue] Could not determine narrow band attenuator setting for receiver A
  
  Continue using default 30 dB setting? (Cancel will abort) => OK
  ! rcvrchar: protocol waits counted by the virtual clock: 63.3 s
  $ rcvrchar export --analyzer sim:att.json > /dev/null && head -n 5 RcvrChar_A_Exported.txt RcvrChar_B_Exported.txt
  ==> RcvrChar_A_Exported.txt <==
  1
  A
  25
  -3
  30
  
  ==> RcvrChar_B_Exported.txt <==
  1
  B
  25
  -3
  7
