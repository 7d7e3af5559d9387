A mistake in the answers file or the operator script ends the dialog before it opens, naming
the option, the file, the line and what was wrong there.

  $ cp "$DATA/RcvrChar.dat" . && printf 'run\n' > run.txt
  $ for answers in 'Reload now? Yes' '\nReload now? = Maybe' 'Error = OK\nError = OK' '* = OK\n* = Yes' 'Error = '; do
  >   printf "$answers\n" > answers.txt; rcvrchar --analyzer sim --script run.txt --answers answers.txt 2>&1; echo "status $?"
  > done
  --answers: $WORK/answers.txt, answers line 1: expected CAPTION = ANSWER[, ANSWER...], got "Reload now? Yes"
  status 1
  --answers: $WORK/answers.txt, answers line 2: "Maybe" is not an answer (Yes, No, OK, Cancel, Retest, Quit, Continue)
  status 1
  --answers: $WORK/answers.txt, answers line 2: a second rule for the caption "Error"
  status 1
  --answers: $WORK/answers.txt, answers line 2: a second default rule "* = ..."
  status 1
  --answers: $WORK/answers.txt, answers line 1: no answer given for "Error"
  status 1
  $ for script in 'run\nlaunch now' 'select' 'select A,,B' 'run now' 'on Cal Complete: wait' 'on : exit' 'on Cal Complete exit'; do
  >   printf "$script\n" > script.txt; rcvrchar --analyzer sim --script script.txt --yes 2>&1; echo "status $?"
  > done
  --script: $WORK/script.txt, script line 2: unknown action "launch" (selectall, clear, select, run, wait, export, about, abort, exit, close, on)
  status 1
  --script: $WORK/script.txt, script line 1: select needs at least one receiver name
  status 1
  --script: $WORK/script.txt, script line 1: select needs receiver names separated by commas
  status 1
  --script: $WORK/script.txt, script line 1: run takes no argument, got "now"
  status 1
  --script: $WORK/script.txt, script line 1: wait cannot be the action of on
  status 1
  --script: $WORK/script.txt, script line 1: on needs the text of a notice before ":"
  status 1
  --script: $WORK/script.txt, script line 1: expected on TEXT: ACTION
  status 1
