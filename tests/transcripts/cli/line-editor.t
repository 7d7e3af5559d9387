With the output on a terminal too, commands are typed through a line editor at the
"rcvrchar> " prompt, and Ctrl-D on an empty line ends the typing: with no box waiting the
dialog closes with status 0, and the prompt is left on the last line as it was.

  $ cp "$DATA/RcvrChar.dat" . && printf 'clear\nselect R1\n\004' |
  > TERM=dumb script -qec "rcvrchar --analyzer sim --clock virtual; echo status \$?" /dev/null |
  > tr -d '\r' | grep -o 'rcvrchar> [a-z].*\|\[x\] .*\|^status.*'
  [x] 1  R1
  [x] 2  R2
  [x] 3  R3
  [x] 4  R4
  [x] 5  A
  [x] 6  B
  [x] 7  C
  [x] 8  D
  rcvrchar> clear
  rcvrchar> select R1
  [x] 1  R1
  rcvrchar> rcvrchar: protocol waits counted by the virtual clock: 0.2 s
  status 0
Typing exit closes the dialog and takes the prompt off the screen: what follows starts on a
clean line, with no "rcvrchar> " left in front of it.

  $ printf 'exit\n' |
  > TERM=dumb script -qec "rcvrchar --analyzer sim --clock virtual; echo status \$?" /dev/null |
  > sed 's/\r$//; s/.*\r//' | tail -n 2
  rcvrchar: protocol waits counted by the virtual clock: 0.2 s
  status 0

The line editor draws on the standard output, so with the errors sent to a file the prompt and
what is typed are still on the screen, and the file holds only the errors.

  $ printf 'clear\n\004' |
  > TERM=dumb script -qec "rcvrchar --analyzer sim --clock virtual 2> err.txt" /dev/null |
  > tr -d '\r' | grep -o 'rcvrchar> [a-z].*'; cat err.txt
  rcvrchar> clear
  rcvrchar: protocol waits counted by the virtual clock: 0.2 s
