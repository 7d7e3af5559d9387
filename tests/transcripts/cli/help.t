Each command's help: what it does, its options with their values, defaults and limits, and
the variables that stand for them.

  $ rcvrchar backups --help
  List the backups taken before characterizations were erased or replaced, in the working directory's backups folder (restore one with rcvrchar restore FOLDER)
  Usage: rcvrchar backups [OPTIONS]
  
  Options:
    -h,--help                   Print this help message and exit
    --workdir TEXT=. (Env:RCVRCHAR_WORKDIR)
                                Working directory holding the backups folder
  
  $ rcvrchar config --help
  Inspect the configuration file
  Usage: rcvrchar config [OPTIONS] SUBCOMMAND
  
  Options:
    -h,--help                   Print this help message and exit
  
  Subcommands:
    show                        Read the configuration for one analyzer model and option set, as the dialog does at start-up, and print it as JSON.
                                Example: rcvrchar config show --file data/RcvrChar.dat --model T3872A --options 010,080
  
  $ rcvrchar config show --help
  Read the configuration for one analyzer model and option set, as the dialog does at start-up, and print it as JSON.
  Example: rcvrchar config show --file data/RcvrChar.dat --model T3872A --options 010,080
  Usage: rcvrchar config show [OPTIONS]
  
  Options:
    -h,--help                   Print this help message and exit
    --file TEXT=RcvrChar.dat    Configuration file
    --model TEXT                Analyzer model, e.g. T3872A (required)
    --options TEXT              Installed options as the analyzer's "*opt?" reply lists them between its quotes, e.g. 010,080 (empty: no options)
  
  $ rcvrchar decode --help
  Print a characterization data file in the export text layout
  Exit status: 0 printed, 1 the file is not a characterization data file, 64 a usage error.
  Usage: rcvrchar decode [OPTIONS] FILE
  
  Positionals:
    FILE TEXT REQUIRED          Data file such as RcvrCharRef.dat
  
  Options:
    -h,--help                   Print this help message and exit
    --json                      print the image as one JSON object: header values and every record's compression points
  
  $ rcvrchar export --help
  Export every characterization the analyzer holds to text files in the working directory; prints the path of each file written
  Exit status: 0 every stored characterization exported (or none stored), 1 some could not be (named on standard error) or an error, 64 a usage error.
  Usage: rcvrchar export [OPTIONS]
  
  Options:
    -h,--help                   Print this help message and exit
    --workdir TEXT=. (Env:RCVRCHAR_WORKDIR)
                                Working directory of the run
    --analyzer TEXT=sim (Env:RCVRCHAR_ANALYZER)
                                Analyzer: sim, sim:SCENARIO.json for a scenario file, sim:NAME for a shipped scenario (e.g. sim:default), or an analyzer on the LAN, TCPIP::HOST[::PORT]::SOCKET or TCPIP::HOST[::inst0]::INSTR
    --timeout FLOAT=10          Seconds each reply of a LAN analyzer may take, e.g. --timeout 20
    --sim-state TEXT            State directory of the simulated analyzer (default: analyzer-sim in the working directory)
    --clock TEXT:{virtual,real} Fixed waits: real, or virtual (only counted; the default for the built-in simulator, refused for an analyzer on the LAN that is not one)
    --trace TEXT                Write every exchange with the analyzer here
    --json                      print one JSON object: the working directory, the files written, the receivers that failed and why
  
  $ rcvrchar plot --help
  Draw a characterization (image data file, export file or raw result file, whose failing frequencies are marked) or a raw measured-data CSV at one frequency as an SVG or PNG chart
  Usage: rcvrchar plot [OPTIONS] file
  
  Positionals:
    file TEXT REQUIRED          Image data file, export file, raw result file or raw measured-data CSV
  
  Options:
    -h,--help                   Print this help message and exit
    -o,--output TEXT REQUIRED   Output file, .svg or .png
    --view TEXT:{power,phase}   power (default) or phase
    --width INT:PIXELS=1000     Width in pixels (50 to 8192)
    --height INT:PIXELS=600     Height in pixels (50 to 8192)
    --frequency TEXT            For a raw measured-data CSV: the frequency whose reading against power is drawn (Hz, or with GHz, MHz, kHz)
    --compare TEXT              Another characterization file to draw beneath, dashed, with the difference
    --compare-backup            Compare with the characterization this one replaced, from the newest backup in backups/ beside the file
  
  $ rcvrchar report --help
  Write one self-contained HTML page of a dialog run (its run.json): the instrument, the receivers' outcomes, compression points, charts, overlays with what was replaced, warnings
  Usage: rcvrchar report [OPTIONS]
  
  Options:
    -h,--help                   Print this help message and exit
    --workdir TEXT              The working folder of the run (raw files, backups/); default: here
    --run TEXT                  A history folder (history/<date>-<time>) whose run.json to report; default: the working folder's run.json, the latest run
    -o,--output TEXT REQUIRED   The page to write, e.g. report.html
  
  $ rcvrchar reprocess --help
  Judge a receiver's raw measured-data CSV again without the analyzer.
  Example: rcvrchar reprocess --csv RcvrChar_AllMeasuredData_A.csv --receiver A --model T3872A --options 010,080 --out results
  Prints one line: the receiver, its frequencies, passed or where the criteria failed, the files written (--json: one JSON object).
  Exit status: 0 the data passed, 2 it failed the criteria, 1 an error, 64 a usage error.
  Usage: rcvrchar reprocess [OPTIONS]
  
  Options:
    -h,--help                   Print this help message and exit
    --csv TEXT REQUIRED         raw CSV written by a run
    --receiver TEXT REQUIRED    receiver name, e.g. A or R1
    --model TEXT REQUIRED       analyzer model, e.g. T3872A
    --options TEXT              installed options, e.g. 010,080
    --file TEXT=RcvrChar.dat    configuration file
    --search-mode TEXT:{Direct-Search,Port-Search}=Port-Search
                                search mode of the run
    --nb-loss FLOAT=-3          narrowband loss in dB
    --nb-atten TEXT=30          narrowband attenuator setting
    --mmwave                    judge as on a millimetre-wave system
    --on-bad-data TEXT:{retest,quit,default}=retest
                                answer to bad data: retest or quit (no image), default (defaulted image)
    --out TEXT REQUIRED         directory for the raw result file and the image
    --json                      print the result as one JSON object
  
  $ rcvrchar restore --help
  Write the characterizations of a backup folder back into the analyzer (flash, or data file and push), load them and read each back; what the analyzer held first is backed up too
  Usage: rcvrchar restore [OPTIONS] BACKUP
  
  Positionals:
    BACKUP TEXT REQUIRED        Backup folder, as a path or a name in the working directory's backups folder (rcvrchar backups lists them)
  
  Options:
    -h,--help                   Print this help message and exit
    --receiver TEXT ...         Restore only these receivers (repeatable), e.g. --receiver R1
    --force                     Restore a backup read from an instrument with another serial number
    --workdir TEXT=. (Env:RCVRCHAR_WORKDIR)
                                Working directory of the run
    --analyzer TEXT=sim (Env:RCVRCHAR_ANALYZER)
                                Analyzer: sim, sim:SCENARIO.json for a scenario file, sim:NAME for a shipped scenario (e.g. sim:default), or an analyzer on the LAN, TCPIP::HOST[::PORT]::SOCKET or TCPIP::HOST[::inst0]::INSTR
    --timeout FLOAT=10          Seconds each reply of a LAN analyzer may take, e.g. --timeout 20
    --sim-state TEXT            State directory of the simulated analyzer (default: analyzer-sim in the working directory)
    --clock TEXT:{virtual,real} Fixed waits: real, or virtual (only counted; the default for the built-in simulator, refused for an analyzer on the LAN that is not one)
    --trace TEXT                Write every exchange with the analyzer here
  
  $ rcvrchar serve --help
  Serve the simulated analyzer on the network as a LAN instrument (raw SCPI socket, and VXI-11 with --vxi11) until SIGINT or SIGTERM
  Usage: rcvrchar serve [OPTIONS]
  
  Options:
    -h,--help                   Print this help message and exit
    --scenario TEXT             Simulator scenario: a shipped one by name (e.g. default) or a scenario file (JSON)
    --sim-state TEXT            State directory of the simulated analyzer (default: analyzer-sim in the working directory)
    --listen TEXT=127.0.0.1     Address to listen on; 0.0.0.0 puts the instrument on the LAN
    --port UINT=5025            Raw SCPI socket port; 0 takes a free port
    --vxi11                     Also serve VXI-11, with a portmapper
    --portmapper-port UINT=111  Port of the VXI-11 portmapper; clients look for it on 111
    --clock TEXT:{virtual,real} Sweep time: real (a sweep takes as long as on an analyzer, *OPC? waits) or virtual (immediate)
    --trace TEXT                Write every SCPI exchange here
  
  $ rcvrchar-gui --help
  The receiver characterization dialog in a desktop window, and characterization charts drawn to files
  Usage: rcvrchar-gui [OPTIONS] [SUBCOMMAND]
  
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
  
  Subcommands:
    plot                        Draw a characterization (image data file, export file or raw result file, whose failing frequencies are marked) or a raw measured-data CSV at one frequency as an SVG or PNG chart
  
