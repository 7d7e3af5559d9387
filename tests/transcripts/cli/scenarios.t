Every shipped scenario characterized by an operator who answers Yes or OK to every box and
has bad data measured again: the faults each one shows, where each receiver ends, and what
reached the flash or the per-port data files. Noise is seeded, so every run is the same.

  $ cp "$DATA/RcvrChar.dat" . && for s in faults noisy stored-calibrations two-port mmwave-broadband; do mkdir $s && cp RcvrChar.dat $s/; done
  $ cd faults && printf 'selectall\nrun\nwait\n' | rcvrchar --analyzer sim:faults --yes --json
  Analyzer: Velquor Technologies,T3872A,MY00000001,A.13.55.06
  This Characterization will run in two parts: first R channels, then port receivers.
  Accessories you will need:
  1)  RF cable with 3.5mm connectors (F-F)
  2)  3.5mm pad(s) totalling approximately 20dB
  [Some Cals Deferred] NOTE: The following receivers will be calibrated later, following a reload of cal data from flash: A,B,C,D => OK
  Cal(s) to complete after reload: A,B,C,D
  Cal Started
  NOTE: IF overload and unleveled messages are expected.
  Started Cal R1
  [Connections] Connect cable to PORT 1.
  Connect ** 20 ** pad to cable.
  Connect pad to "RCVR R1 IN" => OK
  [Connections] Connect cable to PORT 1.
  Connect one port of Lossy Delay Line 40317-11012 to cable.
  Connect other port of Delay Line directly to "RCVR R1 IN" => OK
  Almost Done with Cal
  Writing Cal File
  .
  [SCPI Error Loading Flash] ,"Execution error" => OK
  Cal Complete
  Started Cal R2
  [Connections] Connect cable to PORT 2.
  Connect ** 20 ** pad to cable.
  Connect pad to "RCVR R2 IN" => OK
  [Check Connection] Receiver R2 In does not seem to be connected to source Port 2
  Please check connection
  Retry? (no will continue) => Yes
  [Connections] Connect cable to PORT 2.
  Connect one port of Lossy Delay Line 40317-11012 to cable.
  Connect other port of Delay Line directly to "RCVR R2 IN" => OK
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  Started Cal R3
  [Connections] Connect cable to PORT 3.
  Connect ** 20 ** pad to cable.
  Connect pad to "RCVR R3 IN" => OK
  [Connections] Connect cable to PORT 3.
  Connect one port of Lossy Delay Line 40317-11012 to cable.
  Connect other port of Delay Line directly to "RCVR R3 IN" => OK
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  Started Cal R4
  [Connections] Connect cable to PORT 4.
  Connect ** 20 ** pad to cable.
  Connect pad to "RCVR R4 IN" => OK
  [Connections] Connect cable to PORT 4.
  Connect one port of Lossy Delay Line 40317-11012 to cable.
  Connect other port of Delay Line directly to "RCVR R4 IN" => OK
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  First set of cals complete, will apply the cals to finish.
  [Reload TVA cals and continue now?] The cal will automatically reload cals on the TVA before calibrating receiver(s): A,B,C,D
  Would you like to continue? => Yes
  [Reload now?] The cal will automatically reload cal data from flash before calibrating the selected receiver(s).
  Would you like to continue? => Yes
  Cal Started
  NOTE: IF overload and unleveled messages are expected.
  Started Cal A
  [Connections] Connect cable from PORT 1 to "RCVR A IN" (with no pad). => OK
  [Narrow band attenuator issue] Could not determine narrow band attenuator setting for receiver A
  
  Continue using default 30 dB setting? (Cancel will abort) => OK
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  Started Cal B
  [Connections] Connect cable from PORT 2 to "RCVR B IN" (with no pad). => OK
  Almost Done with Cal
  Writing Cal File
  .
  [Characterization data issue!] The characterization data just taken for receiver B appears to be bad.  Please select an action:
  114 frequencies fail the bad-connection criteria:
  - compression does not grow from one level to the next: 0.5 GHz, 0.6 GHz, 0.7 GHz, 0.8 GHz, 0.9 GHz, 1 GHz and 108 more
  - compression overshoots the next level: 0.5 GHz, 0.6 GHz, 0.7 GHz, 0.8 GHz, 0.9 GHz, 1 GHz and 108 more => Retest
  [Please Note] Before retesting this receiver, please:
    1)  Disconnect all current connections
    2)  Clean all connections
    3)  Verify bulkhead connectors are properly torqued
    4)  Ensure cable is of good quality
    5)  Torque all connections, including cable, when prompted
    6)  As test is running do NOT disturb unit or cable
  
  Press OK to continue. => OK
  Cal will be repeated
  Started Cal B
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  Started Cal C
  [Connections] Connect cable from PORT 3 to "RCVR C IN" (with no pad). => OK
  [Check Connection] Receiver C In does not seem to be connected to source Port 3
  Please check connection
  Retry? (no will continue) => Yes
  [Check Connection] Receiver C In does not seem to be connected to source Port 3
  Please check connection
  Retry? (no will continue) => Yes
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  Started Cal D
  [Connections] Connect cable from PORT 4 to "RCVR D IN" (with no pad). => OK
  [Narrow band IF filter path issue] Receiver D appears to have an issue with narrow band path 
  The expected difference (wideband - narrowband) is about -3 +/- 2 dB
  The loss measured is -15
  Press OK to continue or Cancel to Abort => OK
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  All requested cals complete, click Exit to apply.
  [Restart] Restarting TVA Application
  {"receivers":[{"name":"R1","selected":false,"state":"characterized"},{"name":"R2","selected":false,"state":"characterized"},{"name":"R3","selected":false,"state":"characterized"},{"name":"R4","selected":false,"state":"characterized"},{"name":"A","selected":true,"state":"characterized"},{"name":"B","selected":true,"state":"characterized"},{"name":"C","selected":true,"state":"characterized"},{"name":"D","selected":true,"state":"characterized"}],"run_failed":false,"write_failed":false,"status":0,"workdir":"$WORK/faults","analyzer":"Velquor Technologies,T3872A,MY00000001,A.13.55.06"}
  ! rcvrchar: protocol waits counted by the virtual clock: 132.35 s
  $ cd faults && md5sum rcvrCharRaw_*.txt analyzer-sim/flash/RCVRCHAR/* FlashCommands.txt
  51b55be621c729eeb808187bfce7af65  rcvrCharRaw_A.txt
  26d034c3460ce3b6fc32bd73baab169e  rcvrCharRaw_B.txt
  6ea82257f31b62cd24d53d294ac932b3  rcvrCharRaw_C.txt
  e410e394820209131606ed3271f076ef  rcvrCharRaw_D.txt
  2f9968b7ed4696be81bf87db8c55bd68  rcvrCharRaw_R1.txt
  5dde9a2b48a46edc30a2fd02e4a33e14  rcvrCharRaw_R2.txt
  75a727205ce0a2d312f9591d13b8174e  rcvrCharRaw_R3.txt
  d72e7eede75a669509a43b967b4a88d4  rcvrCharRaw_R4.txt
  fd594ec2ba85ad6252c6831d32f31524  analyzer-sim/flash/RCVRCHAR/A.bin
  8b298e6cd6bf32d10de239232e6885f8  analyzer-sim/flash/RCVRCHAR/B.bin
  660ccfddf42e7ce60f69dfe6d1f6836b  analyzer-sim/flash/RCVRCHAR/C.bin
  67bfd4434f171cf3b5c6f1ae2feab1c1  analyzer-sim/flash/RCVRCHAR/D.bin
  fab8d7c954a51608ec1c53e3c9de48bd  analyzer-sim/flash/RCVRCHAR/R1.bin
  ff67717c2830d86018ca577b1d951fda  analyzer-sim/flash/RCVRCHAR/R2.bin
  5b7bf838563c5a9003fb330ea2ad98ac  analyzer-sim/flash/RCVRCHAR/R3.bin
  7fe3ee30d6dd79d27cbafafbf260d0f3  analyzer-sim/flash/RCVRCHAR/R4.bin
  0c033278d03a59dbedd2b702573ae77f  FlashCommands.txt
  $ cd noisy && printf 'selectall\nrun\nwait\n' | rcvrchar --analyzer sim:noisy --yes --json | tail -n 4
  Cal Complete
  All requested cals complete, click Exit to apply.
  [Restart] Restarting TVA Application
  {"receivers":[{"name":"R1","selected":false,"state":"characterized"},{"name":"R2","selected":false,"state":"characterized"},{"name":"R3","selected":false,"state":"characterized"},{"name":"R4","selected":false,"state":"characterized"},{"name":"A","selected":true,"state":"characterized"},{"name":"B","selected":true,"state":"characterized"},{"name":"C","selected":true,"state":"characterized"},{"name":"D","selected":true,"state":"characterized"}],"run_failed":false,"write_failed":false,"status":0,"workdir":"$WORK/noisy","analyzer":"Velquor Technologies,T3872A,MY00000001,A.13.55.06"}
  ! rcvrchar: protocol waits counted by the virtual clock: 121.9 s
  $ cd noisy && md5sum rcvrCharRaw_*.txt analyzer-sim/flash/RCVRCHAR/*
  e7134308d7a21f5f1a4c5b566b2c4443  rcvrCharRaw_A.txt
  658ea3627817a707e61cd77d2f4d1849  rcvrCharRaw_B.txt
  d75c4f47ff53a4f82e78f71c7f79c2a5  rcvrCharRaw_C.txt
  25912b6ddcefbbc1d6c5accc9d76d4d3  rcvrCharRaw_D.txt
  73514767c30654491c357c6c300e0971  rcvrCharRaw_R1.txt
  436e65f9aa5b5006af7f25a8536e9a16  rcvrCharRaw_R2.txt
  39db334b1e548d988f1f59ff93f9c7d1  rcvrCharRaw_R3.txt
  f56a6cbe16d69822eaaace37952148a6  rcvrCharRaw_R4.txt
  1b2b428b12bf1eaa7f20ce685c7d40ca  analyzer-sim/flash/RCVRCHAR/A.bin
  fd51abd9ee7bae6f3fa936d449144006  analyzer-sim/flash/RCVRCHAR/B.bin
  5396c982280c80dfb4921632028253de  analyzer-sim/flash/RCVRCHAR/C.bin
  6a42d1772fd63ce6078db71f818b0d23  analyzer-sim/flash/RCVRCHAR/D.bin
  631f2c602326923442504ecfb7ef7832  analyzer-sim/flash/RCVRCHAR/R1.bin
  8306137930ca9c05ab53f49009d30eac  analyzer-sim/flash/RCVRCHAR/R2.bin
  4a3371625c3c3b025a1deea6fa1c6725  analyzer-sim/flash/RCVRCHAR/R3.bin
  94db33974a05cb419717a53fbae0e23b  analyzer-sim/flash/RCVRCHAR/R4.bin
  $ cd stored-calibrations && echo exit | rcvrchar --analyzer sim:stored-calibrations --yes --json
  Analyzer: Velquor Technologies,T3872A,MY00000001,A.13.55.06
  This Characterization will run in two parts: first R channels, then port receivers.
  Accessories you will need:
  1)  RF cable with 3.5mm connectors (F-F)
  2)  3.5mm pad(s) totalling approximately 20dB
  {"receivers":[{"name":"R1","selected":true,"state":"stored"},{"name":"R2","selected":true,"state":"nothing stored"},{"name":"R3","selected":true,"state":"nothing stored"},{"name":"R4","selected":true,"state":"nothing stored"},{"name":"A","selected":true,"state":"stored, older than 7 days"},{"name":"B","selected":true,"state":"nothing stored"},{"name":"C","selected":true,"state":"nothing stored"},{"name":"D","selected":true,"state":"nothing stored"}],"run_failed":false,"write_failed":false,"status":0,"workdir":"$WORK/stored-calibrations","analyzer":"Velquor Technologies,T3872A,MY00000001,A.13.55.06"}
  ! rcvrchar: protocol waits counted by the virtual clock: 0.2 s
  $ cd stored-calibrations && rcvrchar export --analyzer sim:stored-calibrations | wc -l && printf 'selectall\nrun\nwait\n' | rcvrchar --analyzer sim:stored-calibrations --yes --json
  1
  Analyzer: Velquor Technologies,T3872A,MY00000001,A.13.55.06
  This Characterization will run in two parts: first R channels, then port receivers.
  Accessories you will need:
  1)  RF cable with 3.5mm connectors (F-F)
  2)  3.5mm pad(s) totalling approximately 20dB
  [Delete previous calibrations?] Receiver Characterization must erase the previous cal before calibrating some receivers.
  
  Is it OK to delete the previous calibrations for receiver(s) R1, A? => Yes
  Backup of the characterizations to be erased saved in $WORK/stored-calibrations/backups/DATE-TIME-MY00000001
  [Reload now?] The cal will automatically reload cal data from flash before calibrating the selected receiver(s).
  Would you like to continue? => Yes
  [Some Cals Deferred] NOTE: The following receivers will be calibrated later, following a reload of cal data from flash: A,B,C,D => OK
  Cal(s) to complete after reload: A,B,C,D
  Cal Started
  NOTE: IF overload and unleveled messages are expected.
  Started Cal R1
  [Connections] Connect cable to PORT 1.
  Connect ** 20 ** pad to cable.
  Connect pad to "RCVR R1 IN" => OK
  [Connections] Connect cable to PORT 1.
  Connect one port of Lossy Delay Line 40317-11012 to cable.
  Connect other port of Delay Line directly to "RCVR R1 IN" => OK
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  Started Cal R2
  [Connections] Connect cable to PORT 2.
  Connect ** 20 ** pad to cable.
  Connect pad to "RCVR R2 IN" => OK
  [Connections] Connect cable to PORT 2.
  Connect one port of Lossy Delay Line 40317-11012 to cable.
  Connect other port of Delay Line directly to "RCVR R2 IN" => OK
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  Started Cal R3
  [Connections] Connect cable to PORT 3.
  Connect ** 20 ** pad to cable.
  Connect pad to "RCVR R3 IN" => OK
  [Connections] Connect cable to PORT 3.
  Connect one port of Lossy Delay Line 40317-11012 to cable.
  Connect other port of Delay Line directly to "RCVR R3 IN" => OK
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  Started Cal R4
  [Connections] Connect cable to PORT 4.
  Connect ** 20 ** pad to cable.
  Connect pad to "RCVR R4 IN" => OK
  [Connections] Connect cable to PORT 4.
  Connect one port of Lossy Delay Line 40317-11012 to cable.
  Connect other port of Delay Line directly to "RCVR R4 IN" => OK
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  First set of cals complete, will apply the cals to finish.
  [Reload TVA cals and continue now?] The cal will automatically reload cals on the TVA before calibrating receiver(s): A,B,C,D
  Would you like to continue? => Yes
  [Reload now?] The cal will automatically reload cal data from flash before calibrating the selected receiver(s).
  Would you like to continue? => Yes
  Cal Started
  NOTE: IF overload and unleveled messages are expected.
  Started Cal A
  [Connections] Connect cable from PORT 1 to "RCVR A IN" (with no pad). => OK
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  Started Cal B
  [Connections] Connect cable from PORT 2 to "RCVR B IN" (with no pad). => OK
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  Started Cal C
  [Connections] Connect cable from PORT 3 to "RCVR C IN" (with no pad). => OK
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  Started Cal D
  [Connections] Connect cable from PORT 4 to "RCVR D IN" (with no pad). => OK
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  All requested cals complete, click Exit to apply.
  [Restart] Restarting TVA Application
  {"receivers":[{"name":"R1","selected":false,"state":"characterized"},{"name":"R2","selected":false,"state":"characterized"},{"name":"R3","selected":false,"state":"characterized"},{"name":"R4","selected":false,"state":"characterized"},{"name":"A","selected":true,"state":"characterized"},{"name":"B","selected":true,"state":"characterized"},{"name":"C","selected":true,"state":"characterized"},{"name":"D","selected":true,"state":"characterized"}],"run_failed":false,"write_failed":false,"status":0,"workdir":"$WORK/stored-calibrations","analyzer":"Velquor Technologies,T3872A,MY00000001,A.13.55.06"}
  ! Receiver A was not exported: the header announces 18 records but the image holds 17 complete records (500 words)
  ! The export failed for A (no file written for it); 1 export file was written, listed on standard output
  ! rcvrchar: protocol waits counted by the virtual clock: 123.55 s
  $ cd stored-calibrations && md5sum rcvrCharRaw_*.txt analyzer-sim/flash/RCVRCHAR/* && rcvrchar backups
  51b55be621c729eeb808187bfce7af65  rcvrCharRaw_A.txt
  26d034c3460ce3b6fc32bd73baab169e  rcvrCharRaw_B.txt
  6ea82257f31b62cd24d53d294ac932b3  rcvrCharRaw_C.txt
  742f3975285c3dc015f6e3c2aa643176  rcvrCharRaw_D.txt
  2f9968b7ed4696be81bf87db8c55bd68  rcvrCharRaw_R1.txt
  5dde9a2b48a46edc30a2fd02e4a33e14  rcvrCharRaw_R2.txt
  75a727205ce0a2d312f9591d13b8174e  rcvrCharRaw_R3.txt
  d72e7eede75a669509a43b967b4a88d4  rcvrCharRaw_R4.txt
  fd594ec2ba85ad6252c6831d32f31524  analyzer-sim/flash/RCVRCHAR/A.bin
  8b298e6cd6bf32d10de239232e6885f8  analyzer-sim/flash/RCVRCHAR/B.bin
  660ccfddf42e7ce60f69dfe6d1f6836b  analyzer-sim/flash/RCVRCHAR/C.bin
  2c191a0611e10bf40e9b937185d9023c  analyzer-sim/flash/RCVRCHAR/D.bin
  fab8d7c954a51608ec1c53e3c9de48bd  analyzer-sim/flash/RCVRCHAR/R1.bin
  ff67717c2830d86018ca577b1d951fda  analyzer-sim/flash/RCVRCHAR/R2.bin
  5b7bf838563c5a9003fb330ea2ad98ac  analyzer-sim/flash/RCVRCHAR/R3.bin
  7fe3ee30d6dd79d27cbafafbf260d0f3  analyzer-sim/flash/RCVRCHAR/R4.bin
  DATE-TIME-MY00000001  serial MY00000001  T3872A  receivers R1, A
    R1: read TIME before erase, stored TIME, 6742 bytes
    A: read TIME before erase, stored TIME, 1000 bytes
  $ cd two-port && printf 'selectall\nrun\nwait\n' | rcvrchar --analyzer sim:two-port --yes --json
  Analyzer: Velquor Technologies,T3871B,MY00000003,A.13.55.06
  For this Characterization you will need:
  1)  RF cable with 3.5mm connectors (F-F or M-F)
  2)  3.5mm adapter (M-M), if using F-F cable
  3) Short (4") flex RF cable with 3.5mm connectors (M-M)
  4) 3.5mm 10dB pad
  Cal Started
  NOTE: IF overload and unleveled messages are expected.
  Started Cal R1
  [Connections] Connect cable to Port 1.
  
  Remove front panel jumper from port "RCVR R1 IN".
  Connect other end of cable to "RCVR R1 IN".
   => OK
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  Started Cal R2
  [Connections] Remove front panel jumper from port "RCVR R2 IN".
  Connect 10 dB pad between "RCVR R2 IN" and "SRC OUT" connector.
  Connect cable to Port 2.
  
  Remove front panel jumper from port "RCVR R2 IN".
  Connect other end of cable to "RCVR R2 IN".
   => OK
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  Started Cal A
  [Connections] Connect cable to Port 1.
  
  Remove front panel jumper from port "RCVR A IN".
  Connect other end of cable to "RCVR A IN".
   => OK
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  Started Cal B
  [Connections] Remove front panel jumper from port "RCVR R2 IN".
  Connect 10 dB pad between "RCVR R2 IN" and "SRC OUT" connector.
  Connect cable to Port 2.
  
  Remove front panel jumper from port "RCVR B IN".
  Connect other end of cable to "RCVR B IN".
   => OK
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  All requested cals complete, click Exit to apply.
  [Restart] Restarting TVA Application
  {"receivers":[{"name":"R1","selected":true,"state":"characterized"},{"name":"R2","selected":true,"state":"characterized"},{"name":"A","selected":true,"state":"characterized"},{"name":"B","selected":true,"state":"characterized"}],"run_failed":false,"write_failed":false,"status":0,"workdir":"$WORK/two-port","analyzer":"Velquor Technologies,T3871B,MY00000003,A.13.55.06"}
  ! rcvrchar: protocol waits counted by the virtual clock: 61.55 s
  $ cd two-port && md5sum rcvrCharRaw_*.txt analyzer-sim/flash/RCVRCHAR/*
  f6dc9c5a27f9b401211d931529f7a85d  rcvrCharRaw_A.txt
  d4c92e719b5f75bc693791fdc3bf0dfe  rcvrCharRaw_B.txt
  fa46e82b32ec4b8f21d9c0df5f907ed0  rcvrCharRaw_R1.txt
  d2c9db5f9411c09ac8ce1e78d903013a  rcvrCharRaw_R2.txt
  fd319d692f0975e37fd7f919c3aa099e  analyzer-sim/flash/RCVRCHAR/A.bin
  57487fcdd99b5d65d72b46624563caf9  analyzer-sim/flash/RCVRCHAR/B.bin
  b9b59b2f1b051be65d4087d54ca79116  analyzer-sim/flash/RCVRCHAR/R1.bin
  cc78731604419406c51abab25f7ae979  analyzer-sim/flash/RCVRCHAR/R2.bin
  $ cd mmwave-broadband && printf 'selectall\nrun\nwait\n' | rcvrchar --analyzer sim:mmwave-broadband --yes --json
  Analyzer: Velquor Technologies,T3872B,MY00000002,A.13.55.06
  This Characterization will run in two parts: first R channels, then port receivers.
  Accessories you will need:
  1)  RF cable with 1.0mm connectors (F-F)
  2)  1.0mm pad(s) totalling approximately 20dB
  [Some Cals Deferred] NOTE: The following receivers will be calibrated later, following a reload of cal data from flash: A,B => OK
  Cal(s) to complete after reload: A,B
  Cal Started
  NOTE: IF overload and unleveled messages are expected.
  Started Cal R1
  [Connections] Connect cable to PORT 1.
  Connect ** 20 ** pad to cable.
  Connect pad to "RCVR R1 IN" => OK
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  Started Cal R2
  [Connections] Connect cable to PORT 2.
  Connect ** 20 ** pad to cable.
  Connect pad to "RCVR R2 IN" => OK
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  First set of cals complete, will apply the cals to finish.
  [Reload TVA cals and continue now?] The cal will automatically reload cals on the TVA before calibrating receiver(s): A,B
  Would you like to continue? => Yes
  [Reload now?] The cal will automatically reload cal data from flash before calibrating the selected receiver(s).
  Would you like to continue? => Yes
  Cal Started
  NOTE: IF overload and unleveled messages are expected.
  Started Cal A
  [Connections] Connect cable from PORT 1 to "RCVR A IN" (with no pad). => OK
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  Started Cal B
  [Connections] Connect cable from PORT 2 to "RCVR B IN" (with no pad). => OK
  Almost Done with Cal
  Writing Cal File
  .
  Cal Complete
  All requested cals complete, click Exit to apply.
  [Restart] Restarting TVA Application
  {"receivers":[{"name":"R1","selected":false,"state":"characterized"},{"name":"R2","selected":false,"state":"characterized"},{"name":"A","selected":true,"state":"characterized"},{"name":"B","selected":true,"state":"characterized"}],"run_failed":false,"write_failed":false,"status":0,"workdir":"$WORK/mmwave-broadband","analyzer":"Velquor Technologies,T3872B,MY00000002,A.13.55.06"}
  ! rcvrchar: protocol waits counted by the virtual clock: 45.45 s
  $ cd "mmwave-broadband/analyzer-sim/C/ProgramData/Velquor/Network Analyzer/Configurations" && find . -type f | sort | xargs -d '\n' md5sum
  0f605df7c9b280c833d46f1c3658f48f  ./T3951A Broadband/Port 1/Factory Cal Data/RcvrCharRef.dat
  cbeb9d09e438c235a27ee0a9eeeb13e7  ./T3951A Broadband/Port 1/Factory Cal Data/RcvrCharTest.dat
  d376e1c8c482f3bec2e91d3896ac3efc  ./T3951A Broadband/Port 2/Factory Cal Data/RcvrCharRef.dat
  71ad6a9e8e9deb2a289cc68b12e0fe3d  ./T3951A Broadband/Port 2/Factory Cal Data/RcvrCharTest.dat
