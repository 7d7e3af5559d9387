A served millimetre-wave analyzer's old port data file is backed up before it is erased: the
backup lists the file's date as the analyzer's "dir" gives it, hours on the 12-hour clock and
the minutes of the file's own time (noon and midnight are 12). The listing it read is the
one "dir" writes, sizes aligned.

  $ cp "$DATA/RcvrChar.dat" . && mkfifo announce && export TZ=UTC && cat > s.json <<END
  > {"idn": "Velquor Technologies,T3872B,MY2,A.13.55.06", "options": "010,080",
  >  "mmwave_catalog": "Default,T3951A Broadband", "mmwave_active": "T3951A Broadband",
  >  "stored": [{"receiver": "A", "age_days": 2, "records": 4}, {"receiver": "B", "age_days": 2, "records": 4},
  >             {"receiver": "R1", "age_days": 2, "records": 4}]}
  > END
  > printf 'Delete previous calibrations? = Yes\nReload now? = No\nCal selections adjusted = OK\nExit without finishing cal? = Yes\nRestart the analyzer application = OK\n' > answers.txt
  $ { rcvrchar serve --listen 127.0.0.1 --port 0 --scenario s.json --sim-state state > announce 2> serve-err.txt & server=$!; }
  > exec 3< announce && read -r resource <&3
  > for d in state/C/ProgramData/Velquor/'Network Analyzer'/Configurations/*; do touch -d '2026-04-12 14:31:05' "$d/Port 1/Factory Cal Data/RcvrCharTest.dat" &&
  > touch -d '2026-04-12 12:07:40' "$d/Port 2/Factory Cal Data/RcvrCharTest.dat" && touch -d '2026-04-12 00:59:12' "$d/Port 1/Factory Cal Data/RcvrCharRef.dat"; done
  > printf 'clear\nselect R1\nrun\n' | rcvrchar --analyzer "${resource%% *}" --answers answers.txt --clock virtual --timeout 20 > lan.txt 2>&1; echo "over the link: status $?"
  > kill -TERM $server; wait $server; echo "server: status $?"; cat serve-err.txt
  > rcvrchar backups && grep -a '^Backup' lan.txt && tr -d '\r' < fileInfo.txt
  over the link: status 0
  server: status 0
  DATE-TIME-MY2  serial MY2  T3951A  receivers R1, A, B
    R1: read TIME before erase, stored 04/12/2026 12:59 AM, 246 bytes
    A: read TIME before erase, stored 04/12/2026 02:31 PM, 246 bytes
    B: read TIME before erase, stored 04/12/2026 12:07 PM, 246 bytes
  Backup of the characterizations to be erased saved in $WORK/backups/DATE-TIME-MY2
   Volume in drive C has no label.
  
   Directory of C:\ProgramData\Velquor\Network Analyzer\Configurations\T3951A Broadband\Port 2\Factory Cal Data
  
  04/12/2026  12:07 PM               246 RcvrCharTest.dat
                 1 File(s)            246 bytes
