The narrow band attenuator's setting is read from the analyzer's reply, a number of dB in
double quotes. A's reply holds a letter and C's holds nothing, so neither is a setting: the
operator is asked, and the default 30 dB is stored. B's reply of a single digit is a setting
and is stored as given.

  $ cp "$DATA/RcvrChar.dat" . && echo '{"faults": {"attenuator_reply": {"A": "\"2x\"", "B": "\"7\"", "C": "\"\""}}}' > att.json &&
  > printf 'Reload TVA cals and continue now? = Yes\nReload now? = Yes\nExit without finishing cal? = Yes\n* = OK\n' > answers.txt
  $ printf 'clear\nselect R1,R2,R3,A,B,C\nrun\nwait\n' | rcvrchar --analyzer sim:att.json --answers answers.txt | grep -A2 -i 'attenuator'
  [Narrow band attenuator issue] Could not determine narrow band attenuator setting for receiver A
  
  Continue using default 30 dB setting? (Cancel will abort) => OK
  --
  [Narrow band attenuator issue] Could not determine narrow band attenuator setting for receiver C
  
  Continue using default 30 dB setting? (Cancel will abort) => OK
  ! rcvrchar: protocol waits counted by the virtual clock: 93.2 s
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
