On a terminal, a box opened from the command prompt (About) waits for its answer: a line
that is not one of its buttons is refused and the box asks again, the answer is echoed, and
the dialog goes back to its commands (exit, with nothing left to finish, closes it with 0).

  $ cp "$DATA/RcvrChar.dat" . && printf 'about\nmaybe\nok\nexit\n' |
  > script -qec "rcvrchar --analyzer sim --clock virtual >out.txt 2>err.txt; echo \$? >status.txt" /dev/null >/dev/null
  $ { tail -n +20 out.txt && cat status.txt err.txt; } | sed -E 's/ [0-9]+([.][0-9]+){3}$/ VERSION/'
  
  [About Receiver Characterization] VERSION
  Copyright (C) Velquor Technologies. All rights reserved.
    answer OK >   "maybe" is not an answer to [About Receiver Characterization]: answer OK (the first letter is enough)
    answer OK >   => OK
  0
  rcvrchar: protocol waits counted by the virtual clock: 0.2 s
