The manual pages are written from the same option definitions the program parses with. A
command with its own page text keeps it; one without gets the generic sections. Each option
shows its long and its short names, and the value it takes.

  $ rc_docgen "$DATA/../docs/man" out && ls out/man1 out/completions
  out/completions:
  rcvrchar
  rcvrchar-gui
  
  out/man1:
  rcvrchar-backups.1
  rcvrchar-config.1
  rcvrchar-decode.1
  rcvrchar-export.1
  rcvrchar-gui.1
  rcvrchar-plot.1
  rcvrchar-report.1
  rcvrchar-reprocess.1
  rcvrchar-restore.1
  rcvrchar-serve.1
  rcvrchar.1

  $ LC_ALL=C.UTF-8 MANWIDTH=300 man -l out/man1/rcvrchar-report.1 | sed '1d;$d'
  
  NAME
         rcvrchar-report - write one self-contained HTML page of a dialog run (its run.json): the instrument, the receivers' outcomes, compression points, charts, overlays with what was replaced, warnings
  
  SYNOPSIS
         rcvrchar report [OPTIONS]
  
  DESCRIPTION
         Write one self-contained HTML page of a dialog run (its run.json): the instrument, the receivers' outcomes, compression points, charts, overlays with what was replaced, warnings
  
  OPTIONS
         --help, -h
                Print this help message and exit.
  
         --workdir TEXT
                The working folder of the run (raw files, backups/); default: here.
  
         --run TEXT
                A history folder (history/<date>-<time>) whose run.json to report; default: the working folder's run.json, the latest run.
  
         --output, -o TEXT
                The page to write, e.g. report.html. Required.
  
  EXIT STATUS
         0      Success.
  
         1      An error, named on standard error.
  
  FILES
         Only the files named on the command line; see rcvrchar(1).
  
  EXAMPLES
             rcvrchar report --help
  
  SEE ALSO
         rcvrchar(1)
  

  $ LC_ALL=C.UTF-8 MANWIDTH=300 man -l out/man1/rcvrchar-plot.1 | sed -n '/^OPTIONS/,/^EXIT/p'
  OPTIONS
         --help, -h
                Print this help message and exit.
  
         FILE   Image data file, export file, raw result file or raw measured-data CSV. Required.
  
         --output, -o TEXT
                Output file, .svg or .png. Required.
  
         --view power|phase
                power (default) or phase.
  
         --width PIXELS
                Width in pixels (50 to 8192). Default: 1000.
  
         --height PIXELS
                Height in pixels (50 to 8192). Default: 600.
  
         --frequency TEXT
                For a raw measured-data CSV: the frequency whose reading against power is drawn (Hz, or with GHz, MHz, kHz).
  
         --compare TEXT
                Another characterization file to draw beneath, dashed, with the difference.
  
         --compare-backup
                Compare with the characterization this one replaced, from the newest backup in backups/ beside the file.
  
  EXIT STATUS

The main page lists the commands, each with its page, and the variables that stand for
options.

  $ LC_ALL=C.UTF-8 MANWIDTH=300 man -l out/man1/rcvrchar.1 | sed -n '/^COMMANDS/,/^OPTIONS/p;/^ENVIRONMENT/,/^FILES/p'
  COMMANDS
         backups
                list the backups of stored characterizations; see rcvrchar-backups(1).
  
         config inspect the configuration file; see rcvrchar-config(1).
  
         decode print a characterization data file in the export layout; see rcvrchar-decode(1).
  
         export export every characterization the analyzer holds to text files; see rcvrchar-export(1).
  
         plot   draw a characterization as an SVG or PNG chart; see rcvrchar-plot(1).
  
         report write one self-contained HTML page of a dialog run (its run.json): the instrument, the receivers' outcomes, compression points, charts, overlays with what was replaced, warnings; see rcvrchar-report(1).
  
         reprocess
                judge a raw measured-data CSV again, offline; see rcvrchar-reprocess(1).
  
         restore
                write a backup's characterizations back to the analyzer; see rcvrchar-restore(1).
  
         serve  serve the simulated analyzer as a LAN instrument; see rcvrchar-serve(1).
  
  OPTIONS
  ENVIRONMENT
         RCVRCHAR_ANALYZER
                stands for --analyzer; the command line wins.
  
         RCVRCHAR_WORKDIR
                stands for --workdir; the command line wins.
  
  FILES

An option the environment can set keeps its own description, and names the variable after it.

  $ LC_ALL=C.UTF-8 MANWIDTH=300 man -l out/man1/rcvrchar.1 | grep -A1 -E '^ +--workdir'
         --workdir TEXT
                Working directory of the run. Default: . When it is not given: the environment variable RCVRCHAR_WORKDIR.

A command's own commands are listed under their full names, each with its synopsis, where a
value the command cannot do without stands without brackets.

  $ LC_ALL=C.UTF-8 MANWIDTH=300 man -l out/man1/rcvrchar-gui.1 | sed -n '/^COMMANDS/,+2p'
  COMMANDS
     rcvrchar-gui plot
         rcvrchar-gui plot [OPTIONS] FILE
