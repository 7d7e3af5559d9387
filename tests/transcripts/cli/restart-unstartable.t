The restart program cannot be started: the analyzer names an application folder with a quote in
it, which its reply cannot carry, so the program is looked for where it is not. The operator is
told which command line failed, and the dialog still ends normally.

  $ cp "$DATA/RcvrChar.dat" . && printf '{"app_dir": "C:\\\\Velquor\\"NA"}\n' > s.json
  $ printf 'clear\nselect R1\nrun\nwait\n' | rcvrchar --analyzer sim:s.json --yes > log.txt; echo "status $?"; grep -A1 '^\[Restart\]' log.txt
  status 0
  [Restart] Restarting TVA Application
  [Receiver Characterization] Error creating process to run: "C:\VelquorNA\restartapp.exe" => OK
  ! rcvrchar: protocol waits counted by the virtual clock: 19.9 s
