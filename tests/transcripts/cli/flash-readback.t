A characterization that does not read back from flash as written names the first word that
differs, what it reads and what was written, and the run fails.

  $ cp "$DATA/RcvrChar.dat" . && printf '{"options": "010,080", "faults": {"corrupt_flash_writes": {"R1": 1}}}' > s.json
  > printf 'Exit without finishing cal? = Yes\n* = OK\n' > answers.txt
  > printf 'clear\nselect R1\nrun\nwait\n' | rcvrchar --analyzer sim:s.json --answers answers.txt --clock virtual > out.txt 2>&1
  > echo "status $?"; grep '^\[Error\] The characterization of R1' out.txt
  status 3
  [Error] The characterization of R1 did not read back from flash as written (word 1909 reads 7554, 7298 was written); it is not counted as stored. The unverified characterization has been erased. => OK
