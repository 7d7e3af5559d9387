A run over a stored characterization: the one stored is erased and backed up before the new
one is measured, and the status table says where the backup went.

  $ start "stored": [{"receiver": "R1", "age_days": 3, "records": 120}]
  qtui::TarvexWindow "Receiver Characterization - Velquor Technologies,T3872A,MY00000001,A.13.55.06" #e8e8e8
    QWidget templatePanel
      QPushButton control1 "E&xit" at 216,113 size 96x26 default
      QPushButton control1000 "&Run Characterization" at 8,113 size 96x26
      QPushButton control1001 "&Abort Cal" at 112,113 size 96x26 disabled
      QPushButton control1002 "&Select All" at 216,50 size 96x26
      QPushButton control1003 "C&lear All" at 216,81 size 96x26
      QPushButton control1022 at 199,7 size 7x16 tip "Export the stored characterizations to text files"
      QListWidget control1005 [x] R1 [x] R2 [x] R3 [x] R4 [x] A [x] B [x] C [x] D at 7,22 size 198x86
      QLabel selectPrompt "Please select the receivers to characterize  " at 12,9 size 176x8
    qtui::RunStatusArea runStatus
      QProgressBar "0%"
      QLabel "No run yet"
      QTableWidget
        Receiver | State | Detail
    QTabWidget pages [Live sweep] Characterization charts
      qtui::LiveSweepChart
        QChartView
          chart "Divided ratio during the sweep"
            axis bottom "Source power (dBm)" -30 to 0
            axis left "Ratio (dB)" -0.2 to 0.05
    QPlainTextEdit control1004
      | This Characterization will run in two parts: first R channels, then port receivers.
      | Accessories you will need:
      | 1)  RF cable with 3.5mm connectors (F-F)
      | 2)  3.5mm pad(s) totalling approximately 20dB
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  $ select R1
  qtui::TarvexWindow "Receiver Characterization - Velquor Technologies,T3872A,MY00000001,A.13.55.06" #e8e8e8
    QWidget templatePanel
      QPushButton control1 "E&xit" at 216,113 size 96x26 default
      QPushButton control1000 "&Run Characterization" at 8,113 size 96x26
      QPushButton control1001 "&Abort Cal" at 112,113 size 96x26 disabled
      QPushButton control1002 "&Select All" at 216,50 size 96x26
      QPushButton control1003 "C&lear All" at 216,81 size 96x26
      QPushButton control1022 at 199,7 size 7x16 tip "Export the stored characterizations to text files"
      QListWidget control1005 [x] R1 [ ] R2 [ ] R3 [ ] R4 [ ] A [ ] B [ ] C [ ] D at 7,22 size 198x86
      QLabel selectPrompt "Please select the receivers to characterize  " at 12,9 size 176x8
    qtui::RunStatusArea runStatus
      QProgressBar "0%"
      QLabel "No run yet"
      QTableWidget
        Receiver | State | Detail
    QTabWidget pages [Live sweep] Characterization charts
      qtui::LiveSweepChart
        QChartView
          chart "Divided ratio during the sweep"
            axis bottom "Source power (dBm)" -30 to 0
            axis left "Ratio (dB)" -0.2 to 0.05
    QPlainTextEdit control1004
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  $ click Run Characterization
  qtui::TarvexWindow "Receiver Characterization - Velquor Technologies,T3872A,MY00000001,A.13.55.06" #e8e8e8
    QWidget templatePanel
      QPushButton control1 "E&xit" at 216,113 size 96x26 default
      QPushButton control1000 "&Run Characterization" at 8,113 size 96x26 disabled
      QPushButton control1001 "&Abort Cal" at 112,113 size 96x26 disabled
      QPushButton control1002 "&Select All" at 216,50 size 96x26
      QPushButton control1003 "C&lear All" at 216,81 size 96x26
      QPushButton control1022 at 199,7 size 7x16 tip "Export the stored characterizations to text files"
      QListWidget control1005 [x] R1 [ ] R2 [ ] R3 [ ] R4 [ ] A [ ] B [ ] C [ ] D at 7,22 size 198x86
      QLabel selectPrompt "Please select the receivers to characterize  " at 12,9 size 176x8
    qtui::RunStatusArea runStatus
      QProgressBar "0%"
      QLabel "No run yet"
      QTableWidget
        Receiver | State | Detail
    QTabWidget pages [Live sweep] Characterization charts
      qtui::LiveSweepChart
        QChartView
          chart "Divided ratio during the sweep"
            axis bottom "Source power (dBm)" -30 to 0
            axis left "Ratio (dB)" -0.2 to 0.05
    QPlainTextEdit control1004
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  QMessageBox "Delete previous calibrations?" modal #efefef
    QLabel "Receiver Characterization must erase the previous cal before calibrating some receivers.\n\nIs it OK to delete the previous calibrations for receiver(s) R1?"
    QPushButton "&Yes" default
    QPushButton "&No"
  $ answer Delete previous calibrations?: Yes
  qtui::TarvexWindow "Receiver Characterization - Velquor Technologies,T3872A,MY00000001,A.13.55.06" #e8e8e8
    QWidget templatePanel
      QPushButton control1 "E&xit" at 216,113 size 96x26 default
      QPushButton control1000 "&Run Characterization" at 8,113 size 96x26 disabled
      QPushButton control1001 "&Abort Cal" at 112,113 size 96x26 disabled
      QPushButton control1002 "&Select All" at 216,50 size 96x26
      QPushButton control1003 "C&lear All" at 216,81 size 96x26
      QPushButton control1022 at 199,7 size 7x16 tip "Export the stored characterizations to text files"
      QListWidget control1005 [x] R1 [ ] R2 [ ] R3 [ ] R4 [ ] A [ ] B [ ] C [ ] D at 7,22 size 198x86
      QLabel selectPrompt "Please select the receivers to characterize  " at 12,9 size 176x8
    qtui::RunStatusArea runStatus
      QProgressBar "0%"
      QLabel "Elapsed M:SS, run stopped"
      QTableWidget
        Receiver | State | Detail
        R1 | erased | backup in $WORK/backups/DATE-TIME-MY00000001 #cdd7f5
    QTabWidget pages [Live sweep] Characterization charts
      qtui::LiveSweepChart
        QChartView
          chart "Divided ratio during the sweep"
            axis bottom "Source power (dBm)" -30 to 0
            axis left "Ratio (dB)" -0.2 to 0.05
    QPlainTextEdit control1004
      | Backup of the characterizations to be erased saved in $WORK/backups/DATE-TIME-MY00000001
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  QMessageBox "Reload now?" modal #efefef
    QLabel "The cal will automatically reload cal data from flash before calibrating the selected receiver(s).\nWould you like to continue?"
    QPushButton "&Yes" default
    QPushButton "&No"
  $ answer Reload now?: No
  qtui::TarvexWindow "Receiver Characterization - Velquor Technologies,T3872A,MY00000001,A.13.55.06" #e8e8e8
    QWidget templatePanel
      QPushButton control1 "E&xit" at 216,113 size 96x26 default
      QPushButton control1000 "&Run Characterization" at 8,113 size 96x26
      QPushButton control1001 "&Abort Cal" at 112,113 size 96x26 disabled
      QPushButton control1002 "&Select All" at 216,50 size 96x26
      QPushButton control1003 "C&lear All" at 216,81 size 96x26
      QPushButton control1022 at 199,7 size 7x16 tip "Export the stored characterizations to text files"
      QListWidget control1005 [x] R1 [ ] R2 [ ] R3 [ ] R4 [ ] A [ ] B [ ] C [ ] D at 7,22 size 198x86
      QLabel selectPrompt "Please select the receivers to characterize  " at 12,9 size 176x8
    qtui::RunStatusArea runStatus
      QProgressBar "0%"
      QLabel "Elapsed M:SS, run stopped"
      QTableWidget
        Receiver | State | Detail
        R1 | erased | backup in $WORK/backups/DATE-TIME-MY00000001 #cdd7f5
    QTabWidget pages [Live sweep] Characterization charts
      qtui::LiveSweepChart
        QChartView
          chart "Divided ratio during the sweep"
            axis bottom "Source power (dBm)" -30 to 0
            axis left "Ratio (dB)" -0.2 to 0.05
    QPlainTextEdit control1004
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  $ click Exit
  qtui::TarvexWindow "Receiver Characterization - Velquor Technologies,T3872A,MY00000001,A.13.55.06" #e8e8e8
    QWidget templatePanel
      QPushButton control1 "E&xit" at 216,113 size 96x26 default
      QPushButton control1000 "&Run Characterization" at 8,113 size 96x26
      QPushButton control1001 "&Abort Cal" at 112,113 size 96x26 disabled
      QPushButton control1002 "&Select All" at 216,50 size 96x26
      QPushButton control1003 "C&lear All" at 216,81 size 96x26
      QPushButton control1022 at 199,7 size 7x16 tip "Export the stored characterizations to text files"
      QListWidget control1005 [x] R1 [ ] R2 [ ] R3 [ ] R4 [ ] A [ ] B [ ] C [ ] D at 7,22 size 198x86
      QLabel selectPrompt "Please select the receivers to characterize  " at 12,9 size 176x8
    qtui::RunStatusArea runStatus
      QProgressBar "0%"
      QLabel "Elapsed M:SS, run stopped"
      QTableWidget
        Receiver | State | Detail
        R1 | erased | backup in $WORK/backups/DATE-TIME-MY00000001 #cdd7f5
    QTabWidget pages [Live sweep] Characterization charts
      qtui::LiveSweepChart
        QChartView
          chart "Divided ratio during the sweep"
            axis bottom "Source power (dBm)" -30 to 0
            axis left "Ratio (dB)" -0.2 to 0.05
    QPlainTextEdit control1004
      | Erased and not characterized again: R1; its backup is in $WORK/backups/DATE-TIME-MY00000001
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  QMessageBox "Exit without finishing cal?" modal #efefef
    QLabel "You have not successfully calibrated receiver(s): A, B, C, D, R2, R3, R4\nErased and not characterized again, so the analyzer now holds no characterization for receiver(s): R1 (the log says where their backups are)\nDo you really want to exit now?"
    QPushButton "&Yes" default
    QPushButton "&No"
  $ answer Exit without finishing cal?: Yes
  qtui::QtRestartDialog "Restart" size 118x46 #e8e8e8
    QLabel control1008 "Restarting TVA Application" at 18,20 size 89x12
  (no window)
