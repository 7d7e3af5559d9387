On a terminal, with the output sent to a file, typed lines are the dialog's commands: a
receiver toggled by its number or its name, names that are not in the list refused, the
list and the help shown again, and a box still waiting when the typing ends (About) fails the
dialog with status 4 and the box on standard error.

  $ cp "$DATA/RcvrChar.dat" . && printf 'clear\nselect Q,R4\n1\ntoggle R2\ntoggle 9\ntoggle R4\nhelp\nlist\nfrob\nabout\n' |
  > script -qec "rcvrchar --analyzer sim --clock virtual >out.txt 2>err.txt; echo \$? >status.txt" /dev/null >/dev/null
  $ { tail -n +15 out.txt && cat status.txt err.txt; } | sed -E 's/ [0-9]+([.][0-9]+){3}$/ VERSION/'
  Commands: run, abort, all (Select All), clear (Clear All), toggle N|NAME (or just N),
            select NAME[,NAME...], list, export, about, exit, help; Ctrl-C closes the window.
  A box asks for its answer at its prompt (any case, the first letter is enough); a box of
  the running characterization can wait while you type abort. Ctrl-C during a run aborts
  it, a second Ctrl-C quits as soon as no analyzer or file write is under way (status 130).
  Please select the receivers to characterize
    [ ] 1  R1
    [ ] 2  R2
    [ ] 3  R3
    [ ] 4  R4
    [ ] 5  A
    [ ] 6  B
    [ ] 7  C
    [ ] 8  D
  No receiver "Q" in the list
  Please select the receivers to characterize
    [ ] 1  R1
    [ ] 2  R2
    [ ] 3  R3
    [x] 4  R4
    [ ] 5  A
    [ ] 6  B
    [ ] 7  C
    [ ] 8  D
  Please select the receivers to characterize
    [x] 1  R1
    [ ] 2  R2
    [ ] 3  R3
    [x] 4  R4
    [ ] 5  A
    [ ] 6  B
    [ ] 7  C
    [ ] 8  D
  Please select the receivers to characterize
    [x] 1  R1
    [x] 2  R2
    [ ] 3  R3
    [x] 4  R4
    [ ] 5  A
    [ ] 6  B
    [ ] 7  C
    [ ] 8  D
  No receiver "9" in the list
  Please select the receivers to characterize
    [x] 1  R1
    [x] 2  R2
    [ ] 3  R3
    [ ] 4  R4
    [ ] 5  A
    [ ] 6  B
    [ ] 7  C
    [ ] 8  D
  Commands: run, abort, all (Select All), clear (Clear All), toggle N|NAME (or just N),
            select NAME[,NAME...], list, export, about, exit, help; Ctrl-C closes the window.
  A box asks for its answer at its prompt (any case, the first letter is enough); a box of
  the running characterization can wait while you type abort. Ctrl-C during a run aborts
  it, a second Ctrl-C quits as soon as no analyzer or file write is under way (status 130).
  Please select the receivers to characterize
    [x] 1  R1
    [x] 2  R2
    [ ] 3  R3
    [ ] 4  R4
    [ ] 5  A
    [ ] 6  B
    [ ] 7  C
    [ ] 8  D
  Unknown command "frob". Commands: run, abort, all (Select All), clear (Clear All), toggle N|NAME (or just N),
            select NAME[,NAME...], list, export, about, exit, help
  
  [About Receiver Characterization] VERSION
  Copyright (C) Velquor Technologies. All rights reserved.
    answer OK > 4
  rcvrchar: no answer for the box [About Receiver Characterization] VERSION
  Copyright (C) Velquor Technologies. All rights reserved.
  (the input has ended)
  rcvrchar: protocol waits counted by the virtual clock: 0.2 s
