Every command handed the wrong thing: a folder or an empty file where a file belongs, a file
of another kind, a working folder that is missing, no configuration. Each ends with an error
status and a message that gives the path and what the file looks like, and never echoes the
file's bytes to the terminal (they would show here as \x escapes).

  $ cp "$FILES"/bad-input/* . && cp "$DATA"/RcvrChar.dat . && mkdir folder.dat work folderconfig folderconfig/RcvrChar.dat && : > empty.dat
  > { printf '1\nA\n25\n-3\n30\n'; yes '' | head -n 70000; printf '1e7, (\033[2J'; } > late.txt

What decode makes of each kind of file.

  $ rcvrchar decode folder.dat
  ! decode: $WORK/folder.dat is a folder, not a file; decode reads a characterization data file such as RcvrCharRef.dat, RcvrCharTest.dat or RcvrChar_<receiver>.dat
  [1]
  $ rcvrchar decode empty.dat
  ! decode: $WORK/empty.dat is empty; decode reads a characterization data file such as RcvrCharRef.dat, RcvrCharTest.dat or RcvrChar_<receiver>.dat
  [1]
  $ rcvrchar decode absent.dat
  ! decode: $WORK/absent.dat does not exist; decode reads a characterization data file such as RcvrCharRef.dat, RcvrCharTest.dat or RcvrChar_<receiver>.dat
  [1]
  $ rcvrchar decode noise.bin
  ! $WORK/noise.bin is not a file decode reads: it looks like binary data of another kind; decode reads a characterization data file such as RcvrCharRef.dat, RcvrCharTest.dat or RcvrChar_<receiver>.dat
  [1]
  $ rcvrchar decode measured.csv
  ! $WORK/measured.csv is not a file decode reads: it looks like a raw measured-data CSV; use `rcvrchar reprocess --csv FILE ...` to judge it again, which writes an image and a raw result file that decode and plot read. decode reads a characterization data file such as RcvrCharRef.dat, RcvrCharTest.dat or RcvrChar_<receiver>.dat
  [1]
  $ rcvrchar decode scenario.json
  ! $WORK/scenario.json is not a file decode reads: it looks like a JSON file (a simulator scenario or a backup manifest); a scenario goes to `--analyzer sim:FILE`; `rcvrchar backups` lists backups. decode reads a characterization data file such as RcvrCharRef.dat, RcvrCharTest.dat or RcvrChar_<receiver>.dat
  [1]
  $ rcvrchar decode RcvrChar.dat
  ! $WORK/RcvrChar.dat is not a file decode reads: it looks like a configuration file (RcvrChar.dat); use `rcvrchar config show --file FILE --model MODEL` to read it. decode reads a characterization data file such as RcvrCharRef.dat, RcvrCharTest.dat or RcvrChar_<receiver>.dat
  [1]
  $ rcvrchar decode plot.png
  ! $WORK/plot.png is not a file decode reads: it looks like a picture (PNG or SVG), such as a plot; open it with an image viewer. decode reads a characterization data file such as RcvrCharRef.dat, RcvrCharTest.dat or RcvrChar_<receiver>.dat
  [1]
  $ rcvrchar decode bom.svg
  ! $WORK/bom.svg is not a file decode reads: it looks like a picture (PNG or SVG), such as a plot; open it with an image viewer. decode reads a characterization data file such as RcvrCharRef.dat, RcvrCharTest.dat or RcvrChar_<receiver>.dat
  [1]
  $ rcvrchar decode declared.svg
  ! $WORK/declared.svg is not a file decode reads: it looks like a picture (PNG or SVG), such as a plot; open it with an image viewer. decode reads a characterization data file such as RcvrCharRef.dat, RcvrCharTest.dat or RcvrChar_<receiver>.dat
  [1]
  $ rcvrchar decode other.txt
  ! $WORK/other.txt is not a file decode reads: it looks like text of another kind; decode reads a characterization data file such as RcvrCharRef.dat, RcvrCharTest.dat or RcvrChar_<receiver>.dat
  [1]
  $ rcvrchar decode RcvrChar_A_Exported.txt
  ! $WORK/RcvrChar_A_Exported.txt is not a characterization data file: it looks like an export or raw result file, which is text already; `rcvrchar plot RcvrChar_A_Exported.txt -o OUT.svg` draws it
  [1]
  $ rcvrchar decode noisyname.dat
  ! $WORK/noisyname.dat is not a characterization data file: its receiver name holds bytes that are not text
  [1]
  $ rcvrchar decode odd.dat
  ! $WORK/odd.dat is not a characterization data file: it holds an odd number of bytes (23)
  [1]
  $ rcvrchar decode short.dat
  ! $WORK/short.dat is not a characterization data file: the image holds 10 words, fewer than the 11 of its header
  [1]
  $ rcvrchar decode levels.dat
  ! $WORK/levels.dat is not a characterization data file: the header announces 9 compression levels, more than the 4 a record holds
  [1]

Text at first with an escape sequence far below: the parse error must not quote it.

  $ rcvrchar plot late.txt -o p.svg
  ! $WORK/late.txt is not a file plot reads: it looks like binary data of another kind; plot reads a characterization data file (RcvrCharRef.dat, RcvrCharTest.dat or RcvrChar_<receiver>.dat), an export file (RcvrChar_<receiver>_Exported.txt) or a raw result file (rcvrCharRaw_<receiver>.txt)
  [1]
  $ rcvrchar plot RcvrChar_A_Exported.txt -o folder.dat
  ! plot -o: $WORK/folder.dat is a folder; name the picture to write, ending in .svg or .png
  [1]
  $ rcvrchar plot measured.csv -o p.svg
  ! measured.csv is a raw measured-data CSV: give --frequency (e.g. 2.5GHz) to plot its reading against power there
  [1]
  $ rcvrchar plot badrow.csv --frequency 10MHz -o p.svg
  ! badrow.csv line 3: the frequency is not a number
  [1]
  $ rcvrchar plot RcvrChar_A_Exported.txt -o p.svg --width 0
  ! rcvrchar: --width: must be a whole number of pixels from 50 to 8192, not "0"
  ! Run 'rcvrchar plot --help' for usage.
  [64]
  $ rcvrchar plot RcvrChar_A_Exported.txt -o p.svg --height -5
  ! rcvrchar: --height: must be a whole number of pixels from 50 to 8192, not "-5"
  ! Run 'rcvrchar plot --help' for usage.
  [64]
  $ rcvrchar plot measured.csv --frequency 10MHz -o p.svg --height 50
  ! A chart of 1000 x 50 pixels leaves no room for the plot; make it larger
  [1]
  $ rcvrchar plot RcvrChar_A_Exported.txt -o p.png --width 100000
  ! rcvrchar: --width: must be a whole number of pixels from 50 to 8192, not "100000"
  ! Run 'rcvrchar plot --help' for usage.
  [64]
  $ rcvrchar plot RcvrChar_A_Exported.txt -o p.svg --width 12x
  ! rcvrchar: --width: must be a whole number of pixels from 50 to 8192, not "12x"
  ! Run 'rcvrchar plot --help' for usage.
  [64]
  $ rcvrchar plot RcvrChar_A_Exported.txt -o p.svg --height ''
  ! rcvrchar: --height: must be a whole number of pixels from 50 to 8192, not ""
  ! Run 'rcvrchar plot --help' for usage.
  [64]
  $ rcvrchar plot measured.csv --frequency 10MHz --compare RcvrChar_A_Exported.txt -o p.svg
  ! --compare and --compare-backup overlay characterizations, not a raw measured-data CSV
  [1]
  $ rcvrchar plot measured.csv --frequency 10MHz --compare-backup -o p.svg
  ! --compare and --compare-backup overlay characterizations, not a raw measured-data CSV
  [1]
  $ rcvrchar plot measured.csv --frequency 'ten MHz' -o p.svg
  ! --frequency "ten MHz" is not a positive frequency; give Hz or a unit, e.g. 2.5e9 or 2.5GHz
  [1]
  $ rcvrchar plot RcvrChar_A_Exported.txt --frequency 10MHz -o p.svg
  ! --frequency chooses a row of a raw measured-data CSV; RcvrChar_A_Exported.txt is not one
  [1]
  $ rcvrchar plot RcvrChar_A_Exported.txt --compare-backup -o p.svg
  ! --compare-backup: no backup in backups holds a characterization of receiver A
  [1]
  $ rcvrchar plot RcvrChar_A_Exported.txt --compare other.txt -o p.svg
  ! $WORK/other.txt is not a file plot reads: it looks like text of another kind; plot reads a characterization data file (RcvrCharRef.dat, RcvrCharTest.dat or RcvrChar_<receiver>.dat), an export file (RcvrChar_<receiver>_Exported.txt) or a raw result file (rcvrCharRaw_<receiver>.txt)
  [1]
  $ rcvrchar plot RcvrChar_A_Exported.txt --view magnitude -o p.svg
  ! rcvrchar: --view: magnitude not in {power,phase}
  ! Run 'rcvrchar plot --help' for usage.
  [64]
  $ rcvrchar plot RcvrChar_A_Exported.txt -o p.pdf
  ! plot -o: p.pdf must end in .svg or .png to choose the format
  [1]
  $ rcvrchar plot RcvrChar_A_Exported.txt -o P.SVG && rm P.SVG
  ! RcvrChar_A_Exported.txt: no compression data to plot (every record is zero: nothing stored, or a defaulted characterization; its raw result file rcvrCharRaw_A.txt has what was measured)
  [1]

No chart was left behind by any of them.

  $ ls p.svg p.png
  ! ls: cannot access 'p.svg': No such file or directory
  ! ls: cannot access 'p.png': No such file or directory
  [2]

  $ rcvrchar reprocess --receiver A --model T3872A --options 010,080 --out work --csv empty.dat
  ! --csv: $WORK/empty.dat is empty; give the raw measured-data CSV a run wrote, RcvrChar_AllMeasuredData_<receiver>.csv
  [1]
  $ rcvrchar reprocess --receiver A --model T3872A --options 010,080 --out work --csv header.csv
  ! header.csv line 1: the header does not name the 16 power levels of the ladder: Freq,Rec Pow(-30),Mag(-30),Phase(-30)
  [1]
  $ rcvrchar reprocess --csv header.csv --receiver Q --model T3871B --options ' 010 ' --out .
  ! --receiver Q is not a receiver of the T3871B with options " 010 "; its receivers are R1, R2, A, B
  [1]
  $ sed 's/^\(Calibrations \/ Port,Calibration Names,T3872\),/\1 AOPT=080,/' "$DATA/RcvrChar.dat" > opt080.dat
  > rcvrchar reprocess --receiver A --model T3872A --options '010, 080' --out . --csv header.csv --file opt080.dat
  ! header.csv line 1: the header does not name the 16 power levels of the ladder: Freq,Rec Pow(-30),Mag(-30),Phase(-30)
  [1]
  $ rcvrchar reprocess --receiver A --model T3872A --csv measured.csv --out absent
  ! --out: $WORK/absent does not exist; the raw result file and the image are written there; create it or name another folder
  [1]
  $ rcvrchar reprocess --receiver A --model T3872A --csv measured.csv --out empty.dat
  ! --out: $WORK/empty.dat is not a folder; the raw result file and the image are written there; create it or name another folder
  [1]
  $ rcvrchar reprocess --receiver A --model T3872A --options 010,080 --out work --csv measured.csv --file work/RcvrChar.dat
  ! CNAData::ReadSequence Can't open file work/RcvrChar.dat ($WORK/work/RcvrChar.dat does not exist; put the configuration file there, for example a copy of rcvrchar's data/RcvrChar.dat)
  [1]
  $ rcvrchar config show --file RcvrChar.dat --model T3999A
  ! Table not found: T3999Ain CSV. The configuration knows the models T3872A, T3872B, T3951A, T3871B, T3877A.
  [1]
  $ rcvrchar config show --file RcvrChar.dat
  ! config show needs --model, e.g. --model T3872A
  [1]
  $ rcvrchar export --workdir absent
  ! --workdir absent is not a directory ($WORK/absent does not exist); create it, or name another folder
  [1]
  $ rcvrchar export --workdir empty.dat
  ! --workdir empty.dat is not a directory ($WORK/empty.dat is not a folder); create it, or name another folder
  [1]
  $ rcvrchar export --analyzer gpib:7
  ! --analyzer must be sim, sim:SCENARIO.json or a LAN resource string (TCPIP[n]::HOST[::PORT]::SOCKET (raw socket, PORT 5025 unless given) or TCPIP[n]::HOST[::DEVICE]::INSTR (VXI-11, DEVICE inst0 unless given); HOST is a name, an IPv4 address or an IPv6 address in brackets, e.g. TCPIP::127.0.0.1::5025::SOCKET, TCPIP0::[::1]::inst0::INSTR), not "gpib:7"
  [1]
  $ rcvrchar export --clock fast
  ! rcvrchar: --clock: fast not in {virtual,real}
  ! Run 'rcvrchar export --help' for usage.
  [64]
  $ rcvrchar export --analyzer TCPIP::127.0.0.1::1::SOCKET --timeout 3601
  ! --timeout must be a number of seconds above 0 and at most 3600
  [1]

The dialog: the connected instrument comes first, so that the error is seen beside it.

  $ echo run | rcvrchar --analyzer sim --yes --workdir work
  Analyzer: Velquor Technologies,T3872A,MY00000001,A.13.55.06
  [Error] CNAData::ReadSequence Can't open file RcvrChar.dat ($WORK/work/RcvrChar.dat does not exist; put the configuration file there, for example a copy of rcvrchar's data/RcvrChar.dat) => OK
  ! rcvrchar: protocol waits counted by the virtual clock: 0.15 s
  [1]
  $ echo run | rcvrchar --analyzer sim --yes --workdir folderconfig
  Analyzer: Velquor Technologies,T3872A,MY00000001,A.13.55.06
  [Error] CNAData::ReadSequence Can't open file RcvrChar.dat ($WORK/folderconfig/RcvrChar.dat is a folder, not a file; put the configuration file there, for example a copy of rcvrchar's data/RcvrChar.dat) => OK
  ! rcvrchar: protocol waits counted by the virtual clock: 0.15 s
  [1]
  $ ls work
  analyzer-sim
  history
  run.json

A report needs a run's record and a page to write, not a folder; a run that ended before any
receiver still has one, with its error among the warnings and the boxes.

  $ rcvrchar report -o r.html
  ! report: $WORK/run.json does not exist; a dialog run writes run.json into its working folder and its history folder; give --workdir or --run
  [1]
  $ rcvrchar report --workdir work -o work
  ! report -o: work is a folder; name the page to write, e.g. report.html
  [1]
  $ rcvrchar report --workdir work -o r.html && sed -E -f "$FILES/untimed.sed" r.html | grep -o '<h[1-3]>[^<]*\|<t[hd]>[^<]*\|<p[^>]*>[^<]*\|<li[^>]*>[^<]*' | sed 's/<[^>]*>//'
  Wrote r.html
  Receiver characterization of T3872A MY00000001, TIME
  Instrument
  Velquor Technologies,T3872A,MY00000001,A.13.55.06
  Options
  No Options
  Analyzer
  sim
  Configuration
  $WORK/work/RcvrChar.dat
  Configuration SHA-256
  
  Started
  TIME
  Ended
  TIME
  Exit status
  1
  History folder
  history/DATE-TIME
  Backups made
  none
  Receivers
  Receiver
  Outcome
  Retests
  Stored in
  Files
  Backup of what it replaced
  Compression points (dBm), lowest to highest over frequency
  Receiver
  0.05 dB
  0.1 dB
  0.2 dB
  0.5 dB
  Frequencies failing the criteria
  Charts
  Warnings
  Error: CNAData::ReadSequence Can't open file RcvrChar.dat ($WORK/work/RcvrChar.dat does not exist; put the configuration file there, for example a copy of rcvrchar's data/RcvrChar.dat)
  Boxes shown
  Caption
  Text
  Answer
  Error
  CNAData::ReadSequence Can't open file RcvrChar.dat ($WORK/work/RcvrChar.dat does not exist; put the configuration file there, for example a copy of rcvrchar's data/RcvrChar.dat)
  OK

Usage errors: CLI11's message, a hint to the command's --help, EX_USAGE.

  $ rcvrchar --yes --answers a.txt
  ! rcvrchar: --answers excludes --yes
  ! Run 'rcvrchar --help' for usage.
  [64]
  $ rcvrchar frob
  ! rcvrchar: The following argument was not expected: frob
  ! Run 'rcvrchar --help' for usage.
  [64]
  $ rcvrchar --max-retries many
  ! rcvrchar: --max-retries: Value many not in range 0 to 1000
  ! Run 'rcvrchar --help' for usage.
  [64]
  $ mkdir w2 && rcvrchar --workdir w2 export --analyzer sim && ls w2
  ! rcvrchar: --workdir: an option of the dialog, not of the command export: give the command's options after its name
  ! Run 'rcvrchar export --help' for usage.
  [64]
  $ RCVRCHAR_WORKDIR=w2 rcvrchar --workdir w2 backups
  No backups in w2/backups
  $ RCVRCHAR_WORKDIR=w2 rcvrchar --workdir w3 backups
  ! rcvrchar: --workdir: an option of the dialog, not of the command backups: give the command's options after its name
  ! Run 'rcvrchar backups --help' for usage.
  [64]
  $ rcvrchar-gui --analyzer sim plot x.csv -o x.svg
  ! rcvrchar-gui: --analyzer: an option of the dialog, not of the command plot: give the command's options after its name
  ! Run 'rcvrchar-gui plot --help' for usage.
  [64]
  $ rcvrchar export --bogus
  ! rcvrchar: The following argument was not expected: --bogus
  ! Run 'rcvrchar export --help' for usage.
  [64]
  $ rcvrchar reprocess --csv x.csv
  ! rcvrchar: --receiver is required
  ! Run 'rcvrchar reprocess --help' for usage.
  [64]
  $ rcvrchar restore --analyzer sim
  ! rcvrchar: BACKUP is required
  ! Run 'rcvrchar restore --help' for usage.
  [64]
  $ env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u DISPLAY rcvrchar --gui --analyzer sim
  ! rcvrchar --gui: no display: neither DISPLAY nor WAYLAND_DISPLAY is set; run rcvrchar without --gui for the console front end
  [1]
  $ env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=:4711.0 rcvrchar --gui --analyzer sim
  ! rcvrchar --gui: no display: DISPLAY is :4711.0 but no X server listens at /tmp/.X11-unix/X4711; run rcvrchar without --gui for the console front end
  [1]
  $ env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=:4711 rcvrchar-gui --analyzer sim
  ! rcvrchar --gui: no display: DISPLAY is :4711 but no X server listens at /tmp/.X11-unix/X4711; run rcvrchar without --gui for the console front end
  [1]
  $ env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u DISPLAY rcvrchar-gui --analyzer TCPIP::127.0.0.1::1::SOCKET
  ! rcvrchar --gui: no display: neither DISPLAY nor WAYLAND_DISPLAY is set; run rcvrchar without --gui for the console front end
  [1]
  $ rcvrchar --analyzer sim --answers folder.dat
  ! --answers: $WORK/folder.dat is a folder, not a file; give the answers file, CAPTION = ANSWER lines, or use --yes
  [1]
  $ rcvrchar --analyzer sim --yes --script empty.dat
  ! --script: $WORK/empty.dat is empty; give the operator script, one action a line, e.g. selectall, run, wait
  [1]

A working folder named through a symbolic link is taken as the folder it leads to.

  $ ln -s w2 linked && rcvrchar export --workdir linked --analyzer sim
  ! The analyzer holds no characterization
