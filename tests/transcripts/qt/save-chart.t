A chart saved from the charts page: the file name is suggested from the receiver and the chart
shown, and saving a second time over the file asks before replacing it. The last tab sets the
new characterization against the earlier one the run replaced.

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
  $ answer Reload now?: Yes
  qtui::TarvexWindow "Receiver Characterization - Velquor Technologies,T3872A,MY00000001,A.13.55.06" #e8e8e8
    QWidget templatePanel
      QPushButton control1 "E&xit" at 216,113 size 96x26 default
      QPushButton control1000 "&Run Characterization" at 8,113 size 96x26 disabled
      QPushButton control1001 "&Abort Cal" at 112,113 size 96x26
      QPushButton control1002 "&Select All" at 216,50 size 96x26
      QPushButton control1003 "C&lear All" at 216,81 size 96x26
      QPushButton control1022 at 199,7 size 7x16 tip "Export the stored characterizations to text files"
      QListWidget control1005 [x] R1 [ ] R2 [ ] R3 [ ] R4 [ ] A [ ] B [ ] C [ ] D at 7,22 size 198x86
      QLabel selectPrompt "Please select the receivers to characterize  " at 12,9 size 176x8
    qtui::RunStatusArea runStatus
      QProgressBar "0%"
      QLabel "Elapsed M:SS, estimating the time left"
      QTableWidget
        Receiver | State | Detail
        R1 | measuring |  #ffec96
    QTabWidget pages [Live sweep] Characterization charts
      qtui::LiveSweepChart
        QChartView
          chart "Divided ratio during the sweep"
            axis bottom "Source power (dBm)" -30 to 0
            axis left "Ratio (dB)" -0.2 to 0.05
    QPlainTextEdit control1004
      | Cal Started
      | NOTE: IF overload and unleveled messages are expected.
      | Started Cal R1
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  QMessageBox "Connections" #efefef
    QLabel "Connect cable to PORT 1.\nConnect ** 20 ** pad to cable.\nConnect pad to "RCVR R1 IN""
    QPushButton "OK" default
  $ answer Connections: OK
  qtui::TarvexWindow "Receiver Characterization - Velquor Technologies,T3872A,MY00000001,A.13.55.06" #e8e8e8
    QWidget templatePanel
      QPushButton control1 "E&xit" at 216,113 size 96x26 default
      QPushButton control1000 "&Run Characterization" at 8,113 size 96x26 disabled
      QPushButton control1001 "&Abort Cal" at 112,113 size 96x26
      QPushButton control1002 "&Select All" at 216,50 size 96x26
      QPushButton control1003 "C&lear All" at 216,81 size 96x26
      QPushButton control1022 at 199,7 size 7x16 tip "Export the stored characterizations to text files"
      QListWidget control1005 [x] R1 [ ] R2 [ ] R3 [ ] R4 [ ] A [ ] B [ ] C [ ] D at 7,22 size 198x86
      QLabel selectPrompt "Please select the receivers to characterize  " at 12,9 size 176x8
    qtui::RunStatusArea runStatus
      QProgressBar "46%"
      QLabel "Elapsed M:SS, about M:SS left"
      QLabel "R1: segment 1 of 2, power level 16 of 16"
      QTableWidget
        Receiver | State | Detail
        R1 | measuring |  #ffec96
    QTabWidget pages [Live sweep] Characterization charts
      qtui::LiveSweepChart
        QChartView
          chart "Divided ratio during the sweep: R1, segment 1 of 2"
            axis bottom "Source power (dBm)" -30 to 0
            axis left "Ratio (dB)" -3.017 to 0.05
            series "0.5 GHz", 16 points, #209fdf
            series "2 GHz", 16 points, #99ca53
            series "4.6 GHz", 16 points, #f6a625
            series "8 GHz", 16 points, #6d5fd5
            series "12.8 GHz", 16 points, #bf593e
    QPlainTextEdit control1004
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  QMessageBox "Connections" #efefef
    QLabel "Connect cable to PORT 1.\nConnect one port of Lossy Delay Line 40317-11012 to cable.\nConnect other port of Delay Line directly to "RCVR R1 IN""
    QPushButton "OK" default
  $ answer Connections: OK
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
      QProgressBar "100%"
      QLabel "Elapsed M:SS, run complete"
      QTableWidget
        Receiver | State | Detail
        R1 | stored |  #beebbe
    QTabWidget pages Live sweep [Characterization charts]
      qtui::CharacterizationWindow
        QComboBox "R1"
        QTabWidget [Compression power] Compression phase Against the earlier
          qtui::ChartCanvas
            chart "<b>Receiver R1: compression power</b><br>Model T3872A, serial MY00000001, data of TIME, $WORK/rcvrCharRaw_R1.txt"
              axis bottom "Frequency (GHz)" 0.5 to 26.5
              axis left "Compression power (dBm)" -39.58 to -28.12
              series "0.05 dB", 114 points, #1f5fbf
              series "0.1 dB", 114 points, #e07b00
              series "0.2 dB", 114 points, #2a9d3a
              series "0.5 dB", 114 points, #8e44ad
              edge "500 MHz" #a02828
              edge "2.6 GHz" #a02828
              edge "6.8 GHz" #a02828
              edge "12.8 GHz" #a02828
              edge "13 GHz" #a02828
              edge "19 GHz" #a02828
              edge "26.5 GHz" #a02828
        QLabel "Drag to zoom, wheel to zoom, right button to pan, double click for all"
        QPushButton "Save chart..."
        QLabel "Receiver:"
    QPlainTextEdit control1004
      | Almost Done with Cal
      | Writing Cal File
      | .
      | Cal Complete
      | All requested cals complete, click Exit to apply.
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  $ click Save chart...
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
      QProgressBar "100%"
      QLabel "Elapsed M:SS, run complete"
      QTableWidget
        Receiver | State | Detail
        R1 | stored |  #beebbe
    QTabWidget pages Live sweep [Characterization charts]
      qtui::CharacterizationWindow
        QComboBox "R1"
        QTabWidget [Compression power] Compression phase Against the earlier
          qtui::ChartCanvas
            chart "<b>Receiver R1: compression power</b><br>Model T3872A, serial MY00000001, data of TIME, $WORK/rcvrCharRaw_R1.txt"
              axis bottom "Frequency (GHz)" 0.5 to 26.5
              axis left "Compression power (dBm)" -39.58 to -28.12
              series "0.05 dB", 114 points, #1f5fbf
              series "0.1 dB", 114 points, #e07b00
              series "0.2 dB", 114 points, #2a9d3a
              series "0.5 dB", 114 points, #8e44ad
              edge "500 MHz" #a02828
              edge "2.6 GHz" #a02828
              edge "6.8 GHz" #a02828
              edge "12.8 GHz" #a02828
              edge "13 GHz" #a02828
              edge "19 GHz" #a02828
              edge "26.5 GHz" #a02828
        QLabel "Drag to zoom, wheel to zoom, right button to pan, double click for all"
        QPushButton "Save chart..."
        QLabel "Receiver:"
    QPlainTextEdit control1004
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  QFileDialog QFileDialog "Save chart" modal #efefef
    QLabel lookInLabel "Look in:"
    QComboBox lookInCombo "$WORK"
    QSplitter splitter
      QFrame frame
        QStackedWidget stackedWidget
          QWidget page_2
            QTreeView treeView
      QSidebar sidebar
    QLabel fileNameLabel "File &name:"
    QLineEdit fileNameEdit "RcvrChar_R1_power.svg"
    QDialogButtonBox buttonBox
      QPushButton "&Save" default
      QPushButton "Cancel"
    QLabel fileTypeLabel "Files of type:"
    QComboBox fileTypeCombo "SVG picture (*.svg)"
  $ answer Save chart: Save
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
      QProgressBar "100%"
      QLabel "Elapsed M:SS, run complete"
      QTableWidget
        Receiver | State | Detail
        R1 | stored |  #beebbe
    QTabWidget pages Live sweep [Characterization charts]
      qtui::CharacterizationWindow
        QComboBox "R1"
        QTabWidget [Compression power] Compression phase Against the earlier
          qtui::ChartCanvas
            chart "<b>Receiver R1: compression power</b><br>Model T3872A, serial MY00000001, data of TIME, $WORK/rcvrCharRaw_R1.txt"
              axis bottom "Frequency (GHz)" 0.5 to 26.5
              axis left "Compression power (dBm)" -39.58 to -28.12
              series "0.05 dB", 114 points, #1f5fbf
              series "0.1 dB", 114 points, #e07b00
              series "0.2 dB", 114 points, #2a9d3a
              series "0.5 dB", 114 points, #8e44ad
              edge "500 MHz" #a02828
              edge "2.6 GHz" #a02828
              edge "6.8 GHz" #a02828
              edge "12.8 GHz" #a02828
              edge "13 GHz" #a02828
              edge "19 GHz" #a02828
              edge "26.5 GHz" #a02828
        QLabel "Drag to zoom, wheel to zoom, right button to pan, double click for all"
        QPushButton "Save chart..."
        QLabel "Receiver:"
    QPlainTextEdit control1004
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  $ click Save chart...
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
      QProgressBar "100%"
      QLabel "Elapsed M:SS, run complete"
      QTableWidget
        Receiver | State | Detail
        R1 | stored |  #beebbe
    QTabWidget pages Live sweep [Characterization charts]
      qtui::CharacterizationWindow
        QComboBox "R1"
        QTabWidget [Compression power] Compression phase Against the earlier
          qtui::ChartCanvas
            chart "<b>Receiver R1: compression power</b><br>Model T3872A, serial MY00000001, data of TIME, $WORK/rcvrCharRaw_R1.txt"
              axis bottom "Frequency (GHz)" 0.5 to 26.5
              axis left "Compression power (dBm)" -39.58 to -28.12
              series "0.05 dB", 114 points, #1f5fbf
              series "0.1 dB", 114 points, #e07b00
              series "0.2 dB", 114 points, #2a9d3a
              series "0.5 dB", 114 points, #8e44ad
              edge "500 MHz" #a02828
              edge "2.6 GHz" #a02828
              edge "6.8 GHz" #a02828
              edge "12.8 GHz" #a02828
              edge "13 GHz" #a02828
              edge "19 GHz" #a02828
              edge "26.5 GHz" #a02828
        QLabel "Drag to zoom, wheel to zoom, right button to pan, double click for all"
        QPushButton "Save chart..."
        QLabel "Receiver:"
    QPlainTextEdit control1004
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  QFileDialog QFileDialog "Save chart" modal #efefef
    QLabel lookInLabel "Look in:"
    QComboBox lookInCombo "$WORK"
    QSplitter splitter
      QFrame frame
        QStackedWidget stackedWidget
          QWidget page_2
            QTreeView treeView
      QSidebar sidebar
    QLabel fileNameLabel "File &name:"
    QLineEdit fileNameEdit "RcvrChar_R1_power.svg"
    QDialogButtonBox buttonBox
      QPushButton "&Save" default
      QPushButton "Cancel"
    QLabel fileTypeLabel "Files of type:"
    QComboBox fileTypeCombo "SVG picture (*.svg)"
  $ answer Save chart: Save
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
      QProgressBar "100%"
      QLabel "Elapsed M:SS, run complete"
      QTableWidget
        Receiver | State | Detail
        R1 | stored |  #beebbe
    QTabWidget pages Live sweep [Characterization charts]
      qtui::CharacterizationWindow
        QComboBox "R1"
        QTabWidget [Compression power] Compression phase Against the earlier
          qtui::ChartCanvas
            chart "<b>Receiver R1: compression power</b><br>Model T3872A, serial MY00000001, data of TIME, $WORK/rcvrCharRaw_R1.txt"
              axis bottom "Frequency (GHz)" 0.5 to 26.5
              axis left "Compression power (dBm)" -39.58 to -28.12
              series "0.05 dB", 114 points, #1f5fbf
              series "0.1 dB", 114 points, #e07b00
              series "0.2 dB", 114 points, #2a9d3a
              series "0.5 dB", 114 points, #8e44ad
              edge "500 MHz" #a02828
              edge "2.6 GHz" #a02828
              edge "6.8 GHz" #a02828
              edge "12.8 GHz" #a02828
              edge "13 GHz" #a02828
              edge "19 GHz" #a02828
              edge "26.5 GHz" #a02828
        QLabel "Drag to zoom, wheel to zoom, right button to pan, double click for all"
        QPushButton "Save chart..."
        QLabel "Receiver:"
    QPlainTextEdit control1004
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  QFileDialog QFileDialog "Save chart" modal #efefef
    QLabel lookInLabel "Look in:"
    QComboBox lookInCombo "$WORK"
    QSplitter splitter
      QFrame frame
        QStackedWidget stackedWidget
          QWidget page_2
            QTreeView treeView
      QSidebar sidebar
    QLabel fileNameLabel "File &name:"
    QLineEdit fileNameEdit "RcvrChar_R1_power.svg"
    QDialogButtonBox buttonBox
      QPushButton "&Save" default
      QPushButton "Cancel"
    QLabel fileTypeLabel "Files of type:"
    QComboBox fileTypeCombo "SVG picture (*.svg)"
  QMessageBox "Save chart" modal #efefef
    QLabel "RcvrChar_R1_power.svg already exists.\nDo you want to replace it?"
    QPushButton "&Yes"
    QPushButton "&No" default
  $ answer Save chart: Yes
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
      QProgressBar "100%"
      QLabel "Elapsed M:SS, run complete"
      QTableWidget
        Receiver | State | Detail
        R1 | stored |  #beebbe
    QTabWidget pages Live sweep [Characterization charts]
      qtui::CharacterizationWindow
        QComboBox "R1"
        QTabWidget [Compression power] Compression phase Against the earlier
          qtui::ChartCanvas
            chart "<b>Receiver R1: compression power</b><br>Model T3872A, serial MY00000001, data of TIME, $WORK/rcvrCharRaw_R1.txt"
              axis bottom "Frequency (GHz)" 0.5 to 26.5
              axis left "Compression power (dBm)" -39.58 to -28.12
              series "0.05 dB", 114 points, #1f5fbf
              series "0.1 dB", 114 points, #e07b00
              series "0.2 dB", 114 points, #2a9d3a
              series "0.5 dB", 114 points, #8e44ad
              edge "500 MHz" #a02828
              edge "2.6 GHz" #a02828
              edge "6.8 GHz" #a02828
              edge "12.8 GHz" #a02828
              edge "13 GHz" #a02828
              edge "19 GHz" #a02828
              edge "26.5 GHz" #a02828
        QLabel "Drag to zoom, wheel to zoom, right button to pan, double click for all"
        QPushButton "Save chart..."
        QLabel "Receiver:"
    QPlainTextEdit control1004
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  $ click Save chart...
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
      QProgressBar "100%"
      QLabel "Elapsed M:SS, run complete"
      QTableWidget
        Receiver | State | Detail
        R1 | stored |  #beebbe
    QTabWidget pages Live sweep [Characterization charts]
      qtui::CharacterizationWindow
        QComboBox "R1"
        QTabWidget [Compression power] Compression phase Against the earlier
          qtui::ChartCanvas
            chart "<b>Receiver R1: compression power</b><br>Model T3872A, serial MY00000001, data of TIME, $WORK/rcvrCharRaw_R1.txt"
              axis bottom "Frequency (GHz)" 0.5 to 26.5
              axis left "Compression power (dBm)" -39.58 to -28.12
              series "0.05 dB", 114 points, #1f5fbf
              series "0.1 dB", 114 points, #e07b00
              series "0.2 dB", 114 points, #2a9d3a
              series "0.5 dB", 114 points, #8e44ad
              edge "500 MHz" #a02828
              edge "2.6 GHz" #a02828
              edge "6.8 GHz" #a02828
              edge "12.8 GHz" #a02828
              edge "13 GHz" #a02828
              edge "19 GHz" #a02828
              edge "26.5 GHz" #a02828
        QLabel "Drag to zoom, wheel to zoom, right button to pan, double click for all"
        QPushButton "Save chart..."
        QLabel "Receiver:"
    QPlainTextEdit control1004
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  QFileDialog QFileDialog "Save chart" modal #efefef
    QLabel lookInLabel "Look in:"
    QComboBox lookInCombo "$WORK"
    QSplitter splitter
      QFrame frame
        QStackedWidget stackedWidget
          QWidget page_2
            QTreeView treeView
      QSidebar sidebar
    QLabel fileNameLabel "File &name:"
    QLineEdit fileNameEdit "RcvrChar_R1_power.svg"
    QDialogButtonBox buttonBox
      QPushButton "&Save" default
      QPushButton "Cancel"
    QLabel fileTypeLabel "Files of type:"
    QComboBox fileTypeCombo "SVG picture (*.svg)"
  $ answer Save chart: Cancel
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
      QProgressBar "100%"
      QLabel "Elapsed M:SS, run complete"
      QTableWidget
        Receiver | State | Detail
        R1 | stored |  #beebbe
    QTabWidget pages Live sweep [Characterization charts]
      qtui::CharacterizationWindow
        QComboBox "R1"
        QTabWidget [Compression power] Compression phase Against the earlier
          qtui::ChartCanvas
            chart "<b>Receiver R1: compression power</b><br>Model T3872A, serial MY00000001, data of TIME, $WORK/rcvrCharRaw_R1.txt"
              axis bottom "Frequency (GHz)" 0.5 to 26.5
              axis left "Compression power (dBm)" -39.58 to -28.12
              series "0.05 dB", 114 points, #1f5fbf
              series "0.1 dB", 114 points, #e07b00
              series "0.2 dB", 114 points, #2a9d3a
              series "0.5 dB", 114 points, #8e44ad
              edge "500 MHz" #a02828
              edge "2.6 GHz" #a02828
              edge "6.8 GHz" #a02828
              edge "12.8 GHz" #a02828
              edge "13 GHz" #a02828
              edge "19 GHz" #a02828
              edge "26.5 GHz" #a02828
        QLabel "Drag to zoom, wheel to zoom, right button to pan, double click for all"
        QPushButton "Save chart..."
        QLabel "Receiver:"
    QPlainTextEdit control1004
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  $ click Against the earlier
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
      QProgressBar "100%"
      QLabel "Elapsed M:SS, run complete"
      QTableWidget
        Receiver | State | Detail
        R1 | stored |  #beebbe
    QTabWidget pages Live sweep [Characterization charts]
      qtui::CharacterizationWindow
        QComboBox "R1"
        QTabWidget Compression power Compression phase [Against the earlier]
          qtui::ChartCanvas
            chart "<b>Receiver R1: compression power against the earlier characterization</b><br>Model T3872A, serial MY00000001, data of TIME, $WORK/rcvrCharRaw_R1.txt<br>Earlier (dashed): Model T3872A, serial MY00000001, data of TIME, $WORK/backups/DATE-TIME-MY00000001/RcvrChar_R1.dat"
              axis bottom "Frequency (GHz)" 0.01 to 26.5
              axis left "Compression power (dBm)" -39.95 to -28.1
              axis right "Difference (dB)" 0.05957 to 1.406
              series "0.05 dB", 114 points, #1f5fbf
              series "0.1 dB", 114 points, #e07b00
              series "0.2 dB", 114 points, #2a9d3a
              series "0.5 dB", 114 points, #8e44ad
              series "0.05 dB earlier", 120 points, #1f5fbf
              series "0.1 dB earlier", 120 points, #e07b00
              series "0.2 dB earlier", 120 points, #2a9d3a
              series "0.5 dB earlier", 120 points, #8e44ad
              series "0.05 dB new - earlier", 114 points, #1f5fbf
              series "0.1 dB new - earlier", 114 points, #e07b00
              series "0.2 dB new - earlier", 114 points, #2a9d3a
              series "0.5 dB new - earlier", 114 points, #8e44ad
              edge "500 MHz" #a02828
              edge "2.6 GHz" #a02828
              edge "6.8 GHz" #a02828
              edge "12.8 GHz" #a02828
              edge "13 GHz" #a02828
              edge "19 GHz" #a02828
              edge "26.5 GHz" #a02828
        QLabel "Drag to zoom, wheel to zoom, right button to pan, double click for all"
        QPushButton "Save chart..."
        QLabel "Receiver:"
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
      QProgressBar "100%"
      QLabel "Elapsed M:SS, run complete"
      QTableWidget
        Receiver | State | Detail
        R1 | stored |  #beebbe
    QTabWidget pages Live sweep [Characterization charts]
      qtui::CharacterizationWindow
        QComboBox "R1"
        QTabWidget Compression power Compression phase [Against the earlier]
          qtui::ChartCanvas
            chart "<b>Receiver R1: compression power against the earlier characterization</b><br>Model T3872A, serial MY00000001, data of TIME, $WORK/rcvrCharRaw_R1.txt<br>Earlier (dashed): Model T3872A, serial MY00000001, data of TIME, $WORK/backups/DATE-TIME-MY00000001/RcvrChar_R1.dat"
              axis bottom "Frequency (GHz)" 0.01 to 26.5
              axis left "Compression power (dBm)" -39.95 to -28.1
              axis right "Difference (dB)" 0.05957 to 1.406
              series "0.05 dB", 114 points, #1f5fbf
              series "0.1 dB", 114 points, #e07b00
              series "0.2 dB", 114 points, #2a9d3a
              series "0.5 dB", 114 points, #8e44ad
              series "0.05 dB earlier", 120 points, #1f5fbf
              series "0.1 dB earlier", 120 points, #e07b00
              series "0.2 dB earlier", 120 points, #2a9d3a
              series "0.5 dB earlier", 120 points, #8e44ad
              series "0.05 dB new - earlier", 114 points, #1f5fbf
              series "0.1 dB new - earlier", 114 points, #e07b00
              series "0.2 dB new - earlier", 114 points, #2a9d3a
              series "0.5 dB new - earlier", 114 points, #8e44ad
              edge "500 MHz" #a02828
              edge "2.6 GHz" #a02828
              edge "6.8 GHz" #a02828
              edge "12.8 GHz" #a02828
              edge "13 GHz" #a02828
              edge "19 GHz" #a02828
              edge "26.5 GHz" #a02828
        QLabel "Drag to zoom, wheel to zoom, right button to pan, double click for all"
        QPushButton "Save chart..."
        QLabel "Receiver:"
    QPlainTextEdit control1004
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  QMessageBox "Exit without finishing cal?" modal #efefef
    QLabel "You have not successfully calibrated receiver(s): A, B, C, D, R2, R3, R4\nDo you really want to exit now?"
    QPushButton "&Yes" default
    QPushButton "&No"
  $ answer Exit without finishing cal?: Yes
  qtui::QtRestartDialog "Restart" size 118x46 #e8e8e8
    QLabel control1008 "Restarting TVA Application" at 18,20 size 89x12
  (no window)
