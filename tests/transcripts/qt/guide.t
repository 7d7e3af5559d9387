The operator guide opens in a page of its own beside the charts, from the program's source
tree, and the window still closes without a question.

  $ start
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
  $ guide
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
    QTabWidget pages Live sweep Characterization charts [Operator guide]
      QTextBrowser operatorGuide "Operator guide: characterizing receivers in the desktop window"
    QPlainTextEdit control1004
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  $ close
  (no window)
