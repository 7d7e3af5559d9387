Failed receivers get no export file and the others are still exported: R2 holds less than
a header, A fewer records than its header announces, and C's export file cannot be written
because a folder has its name. An earlier export of a failed receiver is left as it was.

  $ cat > s.json <<'END'
  > {"stored": [
  >     {"receiver": "R1", "age_days": 1, "records": 2},
  >     {"receiver": "R2", "age_days": 1, "words": 5},
  >     {"receiver": "A", "age_days": 1, "words": 30},
  >     {"receiver": "B", "age_days": 1, "records": 3},
  >     {"receiver": "C", "age_days": 1, "records": 1}]}
  > END
  > echo 'earlier export' > RcvrChar_A_Exported.txt && mkdir RcvrChar_C_Exported.txt
  $ rcvrchar export --analyzer sim:s.json --clock virtual --json
  {"workdir":"$WORK","files":["$WORK/RcvrChar_R1_Exported.txt","$WORK/RcvrChar_B_Exported.txt"],"failures":[{"receiver":"R2","reason":"the image holds 5 words, fewer than the 11 of its header"},{"receiver":"A","reason":"the header announces 1 records but the image holds 0 complete records (30 words)"},{"receiver":"C","reason":"Cannot write the export file RcvrChar_C_Exported.txt ($WORK/./RcvrChar_C_Exported.txt): Is a directory; any earlier file of that name is left as it was"}],"status":1}
  ! Receiver R2 was not exported: the image holds 5 words, fewer than the 11 of its header
  ! Receiver A was not exported: the header announces 1 records but the image holds 0 complete records (30 words)
  ! Receiver C was not exported: Cannot write the export file RcvrChar_C_Exported.txt ($WORK/./RcvrChar_C_Exported.txt): Is a directory; any earlier file of that name is left as it was
  ! The export failed for R2, A, C (no file written for them); 2 export files were written, listed on standard output
  [1]
  $ ls && cat RcvrChar_A_Exported.txt RcvrChar_B_Exported.txt
  RcvrChar_A_Exported.txt
  RcvrChar_B_Exported.txt
  RcvrChar_C_Exported.txt
  RcvrChar_R1_Exported.txt
  analyzer-sim
  s.json
  earlier export
  1
  B
  25
  -3
  30
  10000000, (-19.413118,-0.050000001,-0.15000001), (-16.427748,-0.1,-0.30000001), (-13.467159,-0.2,-0.60000002), (-9.635745,-0.5,-1.5)
  13255000000, (-19.413118,-0.050000001,-0.15000001), (-16.427748,-0.1,-0.30000001), (-13.467159,-0.2,-0.60000002), (-9.635745,-0.5,-1.5)
  26500000000, (-19.413118,-0.050000001,-0.15000001), (-16.427748,-0.1,-0.30000001), (-13.467159,-0.2,-0.60000002), (-9.635745,-0.5,-1.5) (no-eol)

A millimetre-wave analyzer keeps its characterizations in per-port data files; decode
prints one as export does, and as JSON for scripts.

  $ mkdir mm && cd mm && cat > m.json <<'END'
  > {"idn": "Velquor Technologies,T3872B,MY00000001,A.13.55.06",
  >  "mmwave_catalog": "Default,T3951A Broadband", "mmwave_active": "T3951A Broadband",
  >  "stored": [
  >     {"receiver": "R2", "age_days": 1, "records": 2},
  >     {"receiver": "C", "age_days": 1, "words": 30},
  >     {"receiver": "D", "age_days": 1, "records": 1}]}
  > END
  > rcvrchar export --analyzer sim:m.json --clock virtual
  Wrote $WORK/mm/RcvrChar_R2_Exported.txt
  Wrote $WORK/mm/RcvrChar_D_Exported.txt
  ! Receiver C was not exported: the header announces 1 records but the image holds 0 complete records (30 words)
  ! The export failed for C (no file written for it); 2 export files were written, listed on standard output
  [1]
  $ cd "mm/analyzer-sim/C/ProgramData/Velquor/Network Analyzer/Configurations" && find . -type f | sort
  ./T3951A Broadband/Port 2/Factory Cal Data/RcvrCharRef.dat
  ./T3951A Broadband/Port 3/Factory Cal Data/RcvrCharTest.dat
  ./T3951A Broadband/Port 4/Factory Cal Data/RcvrCharTest.dat
  $ cd mm && rcvrchar decode "analyzer-sim/C/ProgramData/Velquor/Network Analyzer/Configurations/T3951A Broadband/Port 2/Factory Cal Data/RcvrCharRef.dat" > decoded.txt && cmp decoded.txt RcvrChar_R2_Exported.txt && cat decoded.txt
  1
  R2
  25
  -3
  30
  10000000, (-39.41312,-0.050000001,-0.15000001), (-36.427746,-0.1,-0.30000001), (-33.467159,-0.2,-0.60000002), (-29.635744,-0.5,-1.5)
  26500000000, (-39.41312,-0.050000001,-0.15000001), (-36.427746,-0.1,-0.30000001), (-33.467159,-0.2,-0.60000002), (-29.635744,-0.5,-1.5) (no-eol)
  $ cd mm && rcvrchar decode --json "analyzer-sim/C/ProgramData/Velquor/Network Analyzer/Configurations/T3951A Broadband/Port 2/Factory Cal Data/RcvrCharRef.dat"
  {"file":"$WORK/mm/analyzer-sim/C/ProgramData/Velquor/Network Analyzer/Configurations/T3951A Broadband/Port 2/Factory Cal Data/RcvrCharRef.dat","format":1,"receiver":"R2","reference_constant":25.0,"narrowband_loss_db":-3.0,"attenuator_db":30.0,"records":[{"frequency_hz":10000000.0,"points":[{"power_dbm":-39.41312,"compression_db":-0.05,"phase_deg":-0.15},{"power_dbm":-36.427746,"compression_db":-0.1,"phase_deg":-0.3},{"power_dbm":-33.46716,"compression_db":-0.2,"phase_deg":-0.6},{"power_dbm":-29.635744,"compression_db":-0.5,"phase_deg":-1.5}]},{"frequency_hz":26500000000.0,"points":[{"power_dbm":-39.41312,"compression_db":-0.05,"phase_deg":-0.15},{"power_dbm":-36.427746,"compression_db":-0.1,"phase_deg":-0.3},{"power_dbm":-33.46716,"compression_db":-0.2,"phase_deg":-0.6},{"power_dbm":-29.635744,"compression_db":-0.5,"phase_deg":-1.5}]}]}
