The dialog's export reads the stored images in order and ends at the first one cut short:
its file holds the header only, the receivers after it are not exported, and nothing says so.
The unattended export instead goes on past it and names it.

  $ cp "$DATA/RcvrChar.dat" . && printf '{"options": "010,080", "stored": [{"receiver": "R1", "records": 3}, {"receiver": "A", "words": 20}, {"receiver": "B", "records": 2}]}' > s.json
  > printf 'export\n' | rcvrchar --analyzer sim:s.json --yes --clock virtual > out.txt 2>&1; echo "status $?"; grep -a 'xport' out.txt
  > ls *_Exported.txt; tr -d '\r' < RcvrChar_A_Exported.txt; echo
  > rm *_Exported.txt && rcvrchar export --analyzer sim:s.json; echo "status $?"; ls *_Exported.txt
  status 0
  [Export calibration?] Would you like to export your current receiver characterization to text files? => Yes
  Exported $WORK/./RcvrChar_R1_Exported.txt
  Exported $WORK/./RcvrChar_A_Exported.txt
  RcvrChar_A_Exported.txt
  RcvrChar_R1_Exported.txt
  1
  A
  25
  -3
  30
  Wrote $WORK/RcvrChar_R1_Exported.txt
  Wrote $WORK/RcvrChar_B_Exported.txt
  status 1
  RcvrChar_B_Exported.txt
  RcvrChar_R1_Exported.txt
  ! Receiver A was not exported: the header announces 1 records but the image holds 0 complete records (20 words)
  ! The export failed for A (no file written for it); 2 export files were written, listed on standard output

Declined, the dialog's export reads nothing from the analyzer and writes nothing.

  $ rm *_Exported.txt && printf 'Export calibration? = No\n' > no.txt && printf 'export\n' | rcvrchar --analyzer sim:s.json --answers no.txt --clock virtual --trace trace.txt 2>&1 | grep -a xport
  > ls | grep -c _Exported.txt; grep -a -c FLASHARRAY trace.txt
  [Export calibration?] Would you like to export your current receiver characterization to text files? => No
  0
  0
  [1]
