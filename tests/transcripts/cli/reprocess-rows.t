A measured-data row is its frequency and then every reading after a comma; a row that uses
another separator anywhere, or carries a blank, a sign or a cell too many, is refused with
its line named, and nothing is written.

  $ cp "$FILES/RcvrChar_AllMeasuredData_R1_LFE.csv" lf.csv && mkdir out
  > sed '3s/,/;/2' lf.csv > semi.csv && sed '3s/,/;/' lf.csv > semifreq.csv && sed '4s/,/ /3' lf.csv > blank.csv
  > sed '4s/,/, /3' lf.csv > lead.csv && sed '4s/,/,+/3' lf.csv > plus.csv && sed '5s/$/,/' lf.csv > trail.csv
  > for kind in semi semifreq blank lead plus trail; do rcvrchar reprocess --csv $kind.csv --receiver 'R1 LOW FREQUENCY EXTENSION' --model T3877A --file "$DATA/RcvrChar.dat" --out out; echo "$kind: status $?"; done; ls out
  semi: status 1
  semifreq: status 1
  blank: status 1
  lead: status 1
  plus: status 1
  trail: status 1
  ! semi.csv line 3: expected 40 cells, found 39
  ! semifreq.csv line 3: frequency 200000;-30.003902 differs from the band plan's 200000
  ! blank.csv line 4: expected 40 cells, found 39
  ! lead.csv line 4: cell 4 " -0.012532107" is not a number
  ! plus.csv line 4: cell 4 "+-0.012532107" is not a number
  ! trail.csv line 5: expected 40 cells, found 41
