Blank lines and blanks at the start of a line do not change what a data file draws: a raw result
file from a run and a measured-data CSV, each plotted as written and again with blank lines put
in, every data line and the header indented and blanks around the header's names, give the same
picture but for the file's name and date.

  $ cp "$DATA/RcvrChar.dat" "$FILES"/bad-input/measured.csv .
  $ printf 'clear\nselect R1\nrun\nwait\n' | rcvrchar --analyzer sim --yes > log.txt; echo "status $?"
  status 0
  ! rcvrchar: protocol waits counted by the virtual clock: 19.9 s
  $ { head -n 7 rcvrCharRaw_R1.txt; echo; tail -n +8 rcvrCharRaw_R1.txt | sed 's/^/ \t/'; echo; } > spaced.txt
  $ rcvrchar plot rcvrCharRaw_R1.txt -o a.svg && rcvrchar plot spaced.txt -o b.svg && diff a.svg b.svg | grep -c '^[<>]'
  Wrote a.svg
  Wrote b.svg
  2
  $ { head -n 1 measured.csv | sed 's/^/ \t/; s/,Mag/ , Mag/g'; echo; printf ' \t\n'; tail -n +2 measured.csv | sed 's/^/  /'; } > spaced.csv
  $ rcvrchar plot measured.csv --frequency 10MHz -o c.svg && rcvrchar plot spaced.csv --frequency 10MHz -o d.svg && diff c.svg d.svg
  Wrote c.svg
  Wrote d.svg
  3,4c3,4
  < <text x="500.0" y="21.0" text-anchor="middle" font-weight="bold" font-size="14">Receiver measured: reading against power at 10 MHz</text>
  < <text x="500.0" y="38.0" text-anchor="middle">Model T3872A, serial MY00000001, data of TIME, measured.csv</text>
  ---
  > <text x="500.0" y="21.0" text-anchor="middle" font-weight="bold" font-size="14">Receiver spaced: reading against power at 10 MHz</text>
  > <text x="500.0" y="38.0" text-anchor="middle">Model T3872A, serial MY00000001, data of TIME, spaced.csv</text>
  [1]
