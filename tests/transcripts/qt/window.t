The window at start-up, its About box and guide, and an Exit without a run.

  $ start
  qtui::TarvexWindow "Receiver Characterization - Velquor Technologies,T3872A,MY00000001,A.13.55.06"
    QWidget templatePanel
      QPushButton control1 "E&xit" default
      QPushButton control1000 "&Run Characterization"
      QPushButton control1001 "&Abort Cal" disabled
      QPushButton control1002 "&Select All"
      QPushButton control1003 "C&lear All"
      QPushButton control1022 tip "Export the stored characterizations to text files"
      QListWidget control1005 [x] R1 [x] R2 [x] R3 [x] R4 [x] A [x] B [x] C [x] D
      QLabel selectPrompt "Please select the receivers to characterize  "
    qtui::RunStatusArea runStatus
      QProgressBar "0%"
      QLabel "No run yet"
      QTableWidget
        Receiver | State | Detail
    QTabWidget pages [Live sweep] Characterization charts
      qtui::LiveSweepChart
        QChartView
          chart "Divided ratio during the sweep"
            axis "Source power (dBm)" -30 to 0
            axis "Ratio (dB)" -0.2 to 0.05
    QPlainTextEdit control1004
      | This Characterization will run in two parts: first R channels, then port receivers.
      | Accessories you will need:
      | 1)  RF cable with 3.5mm connectors (F-F)
      | 2)  3.5mm pad(s) totalling approximately 20dB
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  $ about
  qtui::TarvexWindow "Receiver Characterization - Velquor Technologies,T3872A,MY00000001,A.13.55.06"
    QWidget templatePanel
      QPushButton control1 "E&xit" default
      QPushButton control1000 "&Run Characterization"
      QPushButton control1001 "&Abort Cal" disabled
      QPushButton control1002 "&Select All"
      QPushButton control1003 "C&lear All"
      QPushButton control1022 tip "Export the stored characterizations to text files"
      QListWidget control1005 [x] R1 [x] R2 [x] R3 [x] R4 [x] A [x] B [x] C [x] D
      QLabel selectPrompt "Please select the receivers to characterize  "
    qtui::RunStatusArea runStatus
      QProgressBar "0%"
      QLabel "No run yet"
      QTableWidget
        Receiver | State | Detail
    QTabWidget pages [Live sweep] Characterization charts
      qtui::LiveSweepChart
        QChartView
          chart "Divided ratio during the sweep"
            axis "Source power (dBm)" -30 to 0
            axis "Ratio (dB)" -0.2 to 0.05
    QPlainTextEdit control1004
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  qtui::QtAboutDialog "About Receiver Characterization"
    QLabel control1006 "VERSION"
    QLabel "Copyright (C) Velquor Technologies. All rights reserved."
    QPushButton control1 "OK" default
  $ answer About Receiver Characterization: OK
  qtui::TarvexWindow "Receiver Characterization - Velquor Technologies,T3872A,MY00000001,A.13.55.06"
    QWidget templatePanel
      QPushButton control1 "E&xit" default
      QPushButton control1000 "&Run Characterization"
      QPushButton control1001 "&Abort Cal" disabled
      QPushButton control1002 "&Select All"
      QPushButton control1003 "C&lear All"
      QPushButton control1022 tip "Export the stored characterizations to text files"
      QListWidget control1005 [x] R1 [x] R2 [x] R3 [x] R4 [x] A [x] B [x] C [x] D
      QLabel selectPrompt "Please select the receivers to characterize  "
    qtui::RunStatusArea runStatus
      QProgressBar "0%"
      QLabel "No run yet"
      QTableWidget
        Receiver | State | Detail
    QTabWidget pages [Live sweep] Characterization charts
      qtui::LiveSweepChart
        QChartView
          chart "Divided ratio during the sweep"
            axis "Source power (dBm)" -30 to 0
            axis "Ratio (dB)" -0.2 to 0.05
    QPlainTextEdit control1004
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  $ guide
  qtui::TarvexWindow "Receiver Characterization - Velquor Technologies,T3872A,MY00000001,A.13.55.06"
    QWidget templatePanel
      QPushButton control1 "E&xit" default
      QPushButton control1000 "&Run Characterization"
      QPushButton control1001 "&Abort Cal" disabled
      QPushButton control1002 "&Select All"
      QPushButton control1003 "C&lear All"
      QPushButton control1022 tip "Export the stored characterizations to text files"
      QListWidget control1005 [x] R1 [x] R2 [x] R3 [x] R4 [x] A [x] B [x] C [x] D
      QLabel selectPrompt "Please select the receivers to characterize  "
    qtui::RunStatusArea runStatus
      QProgressBar "0%"
      QLabel "No run yet"
      QTableWidget
        Receiver | State | Detail
    QTabWidget pages Live sweep Characterization charts [Operator guide]
      QTextBrowser operatorGuide "Operator guide: characterizing receivers in the desktop window"
    QPlainTextEdit control1004
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  $ select R1
  qtui::TarvexWindow "Receiver Characterization - Velquor Technologies,T3872A,MY00000001,A.13.55.06"
    QWidget templatePanel
      QPushButton control1 "E&xit" default
      QPushButton control1000 "&Run Characterization"
      QPushButton control1001 "&Abort Cal" disabled
      QPushButton control1002 "&Select All"
      QPushButton control1003 "C&lear All"
      QPushButton control1022 tip "Export the stored characterizations to text files"
      QListWidget control1005 [x] R1 [ ] R2 [ ] R3 [ ] R4 [ ] A [ ] B [ ] C [ ] D
      QLabel selectPrompt "Please select the receivers to characterize  "
    qtui::RunStatusArea runStatus
      QProgressBar "0%"
      QLabel "No run yet"
      QTableWidget
        Receiver | State | Detail
    QTabWidget pages Live sweep Characterization charts [Operator guide]
      QTextBrowser operatorGuide "Operator guide: characterizing receivers in the desktop window"
    QPlainTextEdit control1004
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  $ click Select All
  qtui::TarvexWindow "Receiver Characterization - Velquor Technologies,T3872A,MY00000001,A.13.55.06"
    QWidget templatePanel
      QPushButton control1 "E&xit" default
      QPushButton control1000 "&Run Characterization"
      QPushButton control1001 "&Abort Cal" disabled
      QPushButton control1002 "&Select All"
      QPushButton control1003 "C&lear All"
      QPushButton control1022 tip "Export the stored characterizations to text files"
      QListWidget control1005 [x] R1 [x] R2 [x] R3 [x] R4 [x] A [x] B [x] C [x] D
      QLabel selectPrompt "Please select the receivers to characterize  "
    qtui::RunStatusArea runStatus
      QProgressBar "0%"
      QLabel "No run yet"
      QTableWidget
        Receiver | State | Detail
    QTabWidget pages Live sweep Characterization charts [Operator guide]
      QTextBrowser operatorGuide "Operator guide: characterizing receivers in the desktop window"
    QPlainTextEdit control1004
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  $ click Exit
  (no window)
