A measured-data CSV judged again gives the same raw result file and image whatever the line
ends: CRLF, no newline after the last row, empty lines between rows, or a header line padded
far past the reading buffer.

  $ cp "$DATA/RcvrChar.dat" . && printf 'clear\nselect R1\nrun\nwait\n' | rcvrchar --analyzer sim --yes --clock virtual > log.txt 2>&1; echo "status $?"
  > mv RcvrChar_AllMeasuredData_R1.csv lf.csv && sed 's/$/\r/' lf.csv > crlf.csv && head -c -1 lf.csv > noeol.csv && sed G lf.csv > blank.csv
  > { head -n 1 lf.csv | tr -d '\n'; head -c 300000 /dev/zero | tr '\0' ' '; echo; tail -n +2 lf.csv; } > wide.csv
  > for kind in lf crlf noeol blank wide; do mkdir $kind && rcvrchar reprocess --csv $kind.csv --receiver R1 --model T3872A --out $kind | sed "s/$kind/KIND/g"; done
  > for kind in crlf noeol blank wide; do cmp lf/rcvrCharRaw_R1.txt $kind/rcvrCharRaw_R1.txt && cmp lf/RcvrChar_R1.dat $kind/RcvrChar_R1.dat && echo "$kind: same"; done
  status 0
  R1: 114 frequencies, passed; wrote $WORK/KIND/rcvrCharRaw_R1.txt, $WORK/KIND/RcvrChar_R1.dat
  R1: 114 frequencies, passed; wrote $WORK/KIND/rcvrCharRaw_R1.txt, $WORK/KIND/RcvrChar_R1.dat
  R1: 114 frequencies, passed; wrote $WORK/KIND/rcvrCharRaw_R1.txt, $WORK/KIND/RcvrChar_R1.dat
  R1: 114 frequencies, passed; wrote $WORK/KIND/rcvrCharRaw_R1.txt, $WORK/KIND/RcvrChar_R1.dat
  R1: 114 frequencies, passed; wrote $WORK/KIND/rcvrCharRaw_R1.txt, $WORK/KIND/RcvrChar_R1.dat
  crlf: same
  noeol: same
  blank: same
  wide: same

