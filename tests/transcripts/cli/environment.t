The version (its number and the commit it was built from, left out here) ends with the
libraries and the compiler that built it, for a fault report.

  $ rcvrchar --version | sed -E '1s/ [0-9.]+( \(git .*\))?$/ VERSION/'
  rcvrchar VERSION
  built with:
    CLI11 2.1.2
    nlohmann-json 3.11.2
    Asio 1.22.1
    GNU libc 2.36 (built against 2.36)
    g++ 12.2.0

The window's program adds the Qt it was built against and the one it runs on, on a line
of its own.

  $ rcvrchar-gui --version | sed -E '1s/ [0-9.]+( \(git .*\))?$/ VERSION/'
  rcvrchar-gui VERSION
  built with:
    CLI11 2.1.2
    nlohmann-json 3.11.2
    Asio 1.22.1
    Qt 6.4.2 (running 6.4.2)
    GNU libc 2.36 (built against 2.36)
    g++ 12.2.0
  $ rcvrchar --help
  Receiver characterization dialog.
  
  On a terminal the dialog is interactive: the receiver list with selection marks, the
  log as it grows, the buttons as commands (run, abort, all, clear, toggle N, export,
  about, exit; Ctrl-C closes, during a run it aborts and a second Ctrl-C quits) and every
  message box as a prompt (answers in any case, by their first letter).
  
  Without a terminal (or with --script) it is driven by an operator script, one action
  a line: selectall, clear, select NAME[,NAME...], run, wait, export, about, abort,
  exit, close, and "on TEXT: ACTION" (ACTION once, when a notice containing TEXT is
  logged). At the end of the script Exit is pressed. Boxes are answered from --answers
  (lines "CAPTION = ANSWER[, ANSWER...]", "* = ANSWER" as default; answers Yes, No, OK,
  Cancel, Retest, Quit, Continue) or --yes. Notices and boxes ("[CAPTION] TEXT => ANSWER")
  go to standard output.
  
  Exit status: 0 the dialog ended by Exit or Close and every run finished, 1 an error
  ended the dialog, 3 it ended normally but a run ended on an error ("Error in Cal") or was
  aborted, or a file could not be written (named in the log and an "Error" box), 4 a box had
  no answer (its caption and text on stderr), 64 a usage error, 130 Ctrl-C pressed twice.
  
  Before a stored characterization is erased or replaced it is saved under backups/ in the
  working directory (rcvrchar backups, rcvrchar restore); earlier attempts' raw files go to
  history/.
  
  Example:
    printf 'clear\nselect R1,A\nrun\nwait\n' |
      rcvrchar --workdir demo --analyzer sim:data/scenarios/default.json --yes
  Usage: rcvrchar [OPTIONS] [SUBCOMMAND]
  
  Options:
    -h,--help                   Print this help message and exit
    --version                   Display program version information and exit
    --workdir TEXT=. (Env:RCVRCHAR_WORKDIR)
                                Working directory of the run
    --analyzer TEXT=sim (Env:RCVRCHAR_ANALYZER)
                                Analyzer: sim, sim:SCENARIO.json for a scenario file, sim:NAME for a shipped scenario (e.g. sim:default), or an analyzer on the LAN, TCPIP::HOST[::PORT]::SOCKET or TCPIP::HOST[::inst0]::INSTR
    --timeout FLOAT=10          Seconds each reply of a LAN analyzer may take, e.g. --timeout 20
    --sim-state TEXT            State directory of the simulated analyzer (default: analyzer-sim in the working directory)
    --clock TEXT:{virtual,real} Fixed waits: real, or virtual (only counted; the default for the built-in simulator, refused for an analyzer on the LAN that is not one)
    --trace TEXT                Write every exchange with the analyzer here
    --script TEXT               Operator script, one action a line (default: standard input when it is not a terminal), e.g. --script run.txt
    --answers TEXT Excludes: --yes
                                Answers for the boxes: CAPTION = ANSWER[, ANSWER...] lines, e.g. --answers answers.txt
    --yes Excludes: --answers   Answer every box with Yes or OK and the bad-data dialog with Retest
    --max-retries INT:INT in [0 - 1000]=3
                                Unattended runs: how often one receiver's failed step is repeated (Retry? answered Yes, bad data Retest) before No or Quit is answered
    --progress                  Scripted runs: print where the run is, as on a terminal (a line at each receiver and segment, at most one a second otherwise)
    --json                      At the end print one JSON line: each receiver's state, whether a run or a file write failed, the exit status
    --gui                       Open the dialog in a desktop window instead of the terminal (runs rcvrchar-gui; needs a display), e.g. rcvrchar --gui --workdir bench
  
  Subcommands:
    backups                     List the backups taken before characterizations were erased or replaced, in the working directory's backups folder (restore one with rcvrchar restore FOLDER)
    config                      Inspect the configuration file
    decode                      Print a characterization data file in the export text layout
                                Exit status: 0 printed, 1 the file is not a characterization data file, 64 a usage error.
    export                      Export every characterization the analyzer holds to text files in the working directory; prints the path of each file written
                                Exit status: 0 every stored characterization exported (or none stored), 1 some could not be (named on standard error) or an error, 64 a usage error.
    plot                        Draw a characterization (image data file, export file or raw result file, whose failing frequencies are marked) or a raw measured-data CSV at one frequency as an SVG or PNG chart
    report                      Write one self-contained HTML page of a dialog run (its run.json): the instrument, the receivers' outcomes, compression points, charts, overlays with what was replaced, warnings
    reprocess                   Judge a receiver's raw measured-data CSV again without the analyzer.
                                Example: rcvrchar reprocess --csv RcvrChar_AllMeasuredData_A.csv --receiver A --model T3872A --options 010,080 --out results
                                Prints one line: the receiver, its frequencies, passed or where the criteria failed, the files written (--json: one JSON object).
                                Exit status: 0 the data passed, 2 it failed the criteria, 1 an error, 64 a usage error.
    restore                     Write the characterizations of a backup folder back into the analyzer (flash, or data file and push), load them and read each back; what the analyzer held first is backed up too
    serve                       Serve the simulated analyzer on the network as a LAN instrument (raw SCPI socket, and VXI-11 with --vxi11) until SIGINT or SIGTERM
  

RCVRCHAR_ANALYZER and RCVRCHAR_WORKDIR stand for options set once; the command line wins.

  $ mkdir -p work/backups
  $ RCVRCHAR_ANALYZER=sim:nosuch rcvrchar export
  ! scenario "nosuch": there is no such file and no shipped scenario of that name (shipped in $SOURCE/data/scenarios: default, faults, mmwave-broadband, noisy, stored-calibrations, two-port)
  [1]
  $ RCVRCHAR_ANALYZER=sim:nosuch rcvrchar export --analyzer sim:two-port
  ! The analyzer holds no characterization
  $ RCVRCHAR_WORKDIR=missing rcvrchar export
  ! --workdir missing is not a directory ($WORK/missing does not exist); create it, or name another folder
  [1]
  $ RCVRCHAR_WORKDIR=missing rcvrchar export --workdir work --sim-state state
  ! The analyzer holds no characterization
  $ RCVRCHAR_WORKDIR=work rcvrchar backups
  No backups in work/backups
  $ RCVRCHAR_WORKDIR=missing rcvrchar backups --workdir work
  No backups in work/backups

The simulator keeps its drive where --sim-state says, not in the working folder.

  $ ls state work
  state:
  C
  flash
  seeded
  
  work:
  backups

Every shipped scenario loads by name wherever the program runs from; a path is taken as given.

  $ rcvrchar export --analyzer sim:faults --workdir work
  ! The analyzer holds no characterization
  $ rcvrchar export --analyzer sim:mmwave-broadband.json --workdir work
  ! The analyzer holds no characterization
  $ rcvrchar export --analyzer sim:./default.json
  ! scenario: cannot read file ./default.json
  [1]
