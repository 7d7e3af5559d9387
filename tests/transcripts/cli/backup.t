A stored characterization erased by the dialog is backed up first, listed, and restored only
to the instrument it was read from, unless forced. A is stored old-sized; the dialog erases
it and exits without characterizing it again.

  $ cp "$DATA/RcvrChar.dat" . && for serial in MY00000001 MY99999999; do cat > $serial.json <<END
  > {"idn": "Velquor Technologies,T3872A,$serial,A.13.55.06", "options": "010,080",
  >  "stored": [{"receiver": "A", "age_days": 2, "records": 4}]}
  > END
  > done; printf 'Delete previous calibrations? = Yes\nReload now? = No\nCal selections adjusted = OK\nExit without finishing cal? = Yes\n' > answers.txt
  $ rcvrchar export --analyzer sim:MY00000001.json && mv RcvrChar_A_Exported.txt before.txt
  Wrote $WORK/RcvrChar_A_Exported.txt
  $ printf 'clear\nselect R1\nrun\n' | rcvrchar --analyzer sim:MY00000001.json --answers answers.txt --json
  Analyzer: Velquor Technologies,T3872A,MY00000001,A.13.55.06
  This Characterization will run in two parts: first R channels, then port receivers.
  Accessories you will need:
  1)  RF cable with 3.5mm connectors (F-F)
  2)  3.5mm pad(s) totalling approximately 20dB
  [Delete previous calibrations?] Due to a change in the calibration points, old cals must be erased.
  Receiver Characterization must erase the previous cal before calibrating some receivers.
  
  Is it OK to delete the previous calibrations for receiver(s) A? => Yes
  Backup of the characterizations to be erased saved in $WORK/backups/DATE-TIME-MY00000001
  [Reload now?] The cal will automatically reload cal data from flash before calibrating the selected receiver(s).
  Would you like to continue? => No
  [Cal selections adjusted] Due to a change in the calibration points, all receivers with old cals need to be calibrated
  Any old cals not selected have been added to selected cals, click 'Run Characterization' again to begin calibration.
   => OK
  Erased and not characterized again: A; its backup is in $WORK/backups/DATE-TIME-MY00000001
  [Exit without finishing cal?] You have not successfully calibrated receiver(s): B, C, D, R1, R2, R3, R4
  Erased and not characterized again, so the analyzer now holds no characterization for receiver(s): A (the log says where their backups are)
  Do you really want to exit now? => Yes
  [Restart] Restarting TVA Application
  {"receivers":[{"name":"R1","selected":true,"state":"nothing stored"},{"name":"R2","selected":false,"state":"nothing stored"},{"name":"R3","selected":false,"state":"nothing stored"},{"name":"R4","selected":false,"state":"nothing stored"},{"name":"A","selected":true,"state":"erased"},{"name":"B","selected":false,"state":"nothing stored"},{"name":"C","selected":false,"state":"nothing stored"},{"name":"D","selected":false,"state":"nothing stored"}],"run_failed":false,"write_failed":false,"status":0,"workdir":"$WORK","analyzer":"Velquor Technologies,T3872A,MY00000001,A.13.55.06"}
  ! rcvrchar: protocol waits counted by the virtual clock: 1 s
  $ rcvrchar export --analyzer sim:MY00000001.json
  ! The analyzer holds no characterization
  $ rcvrchar backups
  DATE-TIME-MY00000001  serial MY00000001  T3872A  receivers A
    A: read TIME before erase, stored TIME, 246 bytes
  $ cmp backups/*/RcvrChar_A_Exported.txt before.txt && ls backups/*
  RcvrChar_A.dat
  RcvrChar_A_Exported.txt
  manifest.json

The manifest says when the receiver was read, to the second in which the folder was named, and
when the analyzer's catalog says it was stored (A is two days old).

  $ d=$(ls backups) && t=$(sed -n 's/.*"time_read": "\(.*\)",/\1/p' backups/$d/manifest.json | tr -d ':-' | tr T -) &&
  > test "$(echo "$t" | cut -c1-15)" = "$(echo "$d" | cut -c1-15)" && echo "read at the folder's time"
  read at the folder's time
  $ d=$(ls backups) && c=$(sed -n 's/.*"catalog_date": "\(.*\)",/\1/p' backups/$d/manifest.json) &&
  > r=$(sed -n 's/.*"time_read": "\(.*\)",/\1/p' backups/$d/manifest.json) && test "${c%% *}" = "$(date -d "$r - 2 days" +%m/%d/%Y)" && echo "stored two days before it was read"
  stored two days before it was read

Another instrument's backup is refused; a receiver the backup does not hold is named; a
flipped bit keeps the file's size, and only its digest tells.

  $ rcvrchar restore "$(ls backups)" --analyzer sim:other.json
  ! scenario "other.json": there is no such file and no shipped scenario of that name (shipped in $SOURCE/data/scenarios: default, faults, mmwave-broadband, noisy, stored-calibrations, two-port)
  [1]
  $ rcvrchar restore "$(ls backups)" --analyzer sim:MY99999999.json
  ! The backup $WORK/backups/DATE-TIME-MY00000001 was read from the instrument with serial number MY00000001, this analyzer's is MY99999999; nothing restored (--force restores it anyway)
  [1]
  $ rcvrchar restore nosuch --analyzer sim:MY00000001.json
  ! No backup folder nosuch (nor $WORK/./backups/nosuch); rcvrchar backups lists them
  [1]
  $ rcvrchar restore "$(ls backups)" --analyzer sim:mmwave-broadband --force
  A: NOT restored: the backup is of a flash calibration, but this analyzer keeps characterizations in per-port data files
  ! 1 of 1 receivers not restored
  [1]
  $ rcvrchar restore "$PWD/backups/$(ls backups)" --receiver B --analyzer sim:MY00000001.json
  ! The backup holds no characterization of receiver B; it holds A
  [1]
  $ cp -r backups/* tampered && f=tampered/RcvrChar_A.dat && at=$(($(stat -c %s $f) / 2)) && byte=$(od -A n -t u1 -j $at -N 1 $f) &&
  > printf "\\$(printf %o $((byte ^ 1)))" | dd of=$f bs=1 seek=$at conv=notrunc status=none &&
  > rcvrchar restore "$PWD/tampered" --receiver A --analyzer sim:MY00000001.json
  A: NOT restored: the backup's data file $WORK/tampered/RcvrChar_A.dat is not what was saved (its size or SHA-256 differs from the manifest); it is not written to the analyzer
  ! 1 of 1 receivers not restored
  [1]
  $ rm tampered/RcvrChar_A.dat && rcvrchar restore tampered --analyzer sim:MY00000001.json
  A: NOT restored: the backup's data file $WORK/tampered/RcvrChar_A.dat cannot be read
  ! 1 of 1 receivers not restored
  [1]
  $ rcvrchar export --analyzer sim:MY00000001.json
  ! The analyzer holds no characterization

Restored, the analyzer holds what it held before, loaded from flash.

  $ rcvrchar restore "$(ls backups | head -n 1)" --analyzer sim:MY00000001.json
  A: restored from $WORK/backups/DATE-TIME-MY00000001/RcvrChar_A.dat (246 bytes, stored TIME), read back equal
  $ rcvrchar export --analyzer sim:MY00000001.json && cmp RcvrChar_A_Exported.txt before.txt && tail -n 3 FlashCommands.txt
  Wrote $WORK/RcvrChar_A_Exported.txt
  Initialized file\x0D
  diag:fcal:load\x0D

Restored over a stored characterization, that one is backed up first, as read before the
restore.

  $ rcvrchar restore "$(ls backups | head -n 1)" --analyzer sim:MY00000001.json && rcvrchar backups && ls backups | wc -l
  A: restored from $WORK/backups/DATE-TIME-MY00000001/RcvrChar_A.dat (246 bytes, stored TIME), read back equal
  DATE-TIME-MY00000001  serial MY00000001  T3872A  receivers A
    A: read TIME before erase, stored TIME, 246 bytes
  DATE-TIME-MY00000001  serial MY00000001  T3872A  receivers A
    A: read TIME before restore, stored TIME, 246 bytes
  2

Nobody answers the restore's boxes: an error the analyzer reports as it loads what was
restored ends that receiver's restore with the box's caption and the analyzer's own text.

  $ sed 's/"stored"/"faults": {"scpi_errors": [{"command": "diag:fcal:load", "errors": ["-200,\\"Execution error\\""]}]}, "stored"/' MY00000001.json > load.json &&
  > rcvrchar restore "$(ls backups | head -n 1)" --analyzer sim:load.json
  A: NOT restored: No scripted answer for the box [SCPI Error Loading Flash] ,"Execution error"
  ! 1 of 1 receivers not restored
  [1]

Where no backup can be saved, nothing is restored over what is stored.

  $ mkdir w2 && : > w2/backups && rcvrchar restore "$PWD/backups/$(ls backups | head -n 1)" --workdir w2 --analyzer sim:MY00000001.json
  A: NOT restored: No backup could be saved of the characterization of A: Cannot create the backup folder $WORK/w2/backups/DATE-TIME-MY00000001: Not a directory. Nothing has been restored over it.
  ! 1 of 1 receivers not restored
  [1]

A backup folder whose manifest cannot be read is skipped with its reason; the others are
still listed.

  $ mkdir backups/damaged && echo '{"serial":' > backups/damaged/manifest.json && rcvrchar backups | head -n 1
  DATE-TIME-MY00000001  serial MY00000001  T3872A  receivers A
  ! Skipped: The backup manifest ./backups/damaged/manifest.json is not valid: parse error at line 2, column 1: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal
  $ rm -r backups/damaged && mkdir backups/edited && cp backups/"$(ls backups | head -n 1)"/* backups/edited && sed -i 's/"bytes": /"bytes": -/' backups/edited/manifest.json && rcvrchar backups | head -n 1
  DATE-TIME-MY00000001  serial MY00000001  T3872A  receivers A
  ! Skipped: The backup manifest ./backups/edited/manifest.json is not valid: receivers[0].bytes is not a whole number, 0 or more (it is a JSON number)
  $ rm -r backups/edited

A manifest edited by hand may name its receiver in lower case: what the restore replaces is
still found in the flash catalog, and backed up first.

  $ mkdir lower && cp backups/"$(ls backups | head -n 1)"/* lower && sed -i 's/"receiver": "A"/"receiver": "a"/' lower/manifest.json &&
  > rcvrchar restore "$PWD/lower" --analyzer sim:MY00000001.json && rcvrchar backups 2>/dev/null | tail -n 2
  a: restored from $WORK/lower/RcvrChar_A.dat (246 bytes, stored TIME), read back equal
  DATE-TIME-MY00000001  serial MY00000001  T3872A  receivers a
    a: read TIME before restore, stored TIME, 246 bytes

Of a backup of two receivers, --receiver restores only the one named.

  $ mkdir two && cp backups/"$(ls backups | head -n 1)"/* two && python3 -c 'import json; m = json.load(open("two/manifest.json")); b = dict(m["receivers"][0], receiver="B", data_file="RcvrChar_B.dat"); m["receivers"].append(b); json.dump(m, open("two/manifest.json", "w"))' &&
  > rcvrchar restore "$PWD/two" --receiver A --analyzer sim:MY00000001.json
  A: restored from $WORK/two/RcvrChar_A.dat (246 bytes, stored TIME), read back equal
