An operator script that presses buttons the dialog has disabled: each such line is named and
skipped, and the rest of the script goes on. When the exit question at the end of the script is
answered No, nobody is left to press anything, so the window is closed instead: the dialog ends,
the analyzer application is restarted, and the status is 0.

  $ cp "$DATA/RcvrChar.dat" . && printf 'Exit without finishing cal? = No\nConnections = OK\n' > answers.txt
  $ printf 'abort\nclear\nselect R1\nrun\nrun\nwait\n' | rcvrchar --analyzer sim --answers answers.txt > log.txt; echo "status $?"; grep -A1 'Exit without\|Restart' log.txt
  status 0
  [Exit without finishing cal?] You have not successfully calibrated receiver(s): A, B, C, D, R2, R3, R4
  Do you really want to exit now? => No
  [Restart] Restarting TVA Application
  ! rcvrchar: script line 1: abort ignored, the Abort button is disabled when no run is active
  ! rcvrchar: script line 5: run ignored, the Run button is disabled while a run is active
  ! rcvrchar: protocol waits counted by the virtual clock: 19.9 s

A script that stops on a bad line while a run is under way: the run is aborted as the dialog
shuts down, and a trigger line does not act on the notices of that shutdown.

  $ printf 'on Aborted: about\nclear\nselect R1\nrun\nselect NOPE\n' | rcvrchar --analyzer sim --answers answers.txt > log.txt 2>&1; echo "status $?"; grep 'Aborted\|About\|NOPE' log.txt
  status 1
  rcvrchar: script line 5: no receiver named "NOPE" in the list (R1, R2, R3, R4, A, B, C, D)
  Characterization Aborted
