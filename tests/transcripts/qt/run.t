Receivers R1 and A characterized, A's data judged bad once and kept: the boxes in order, the
status and the live sweep as each box waits, the plots at the end; the export; the Exit.

  $ start "faults": {"bad_data": {"A": 1}}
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
  $ select R1 A
  qtui::TarvexWindow "Receiver Characterization - Velquor Technologies,T3872A,MY00000001,A.13.55.06" #e8e8e8
    QWidget templatePanel
      QPushButton control1 "E&xit" at 216,113 size 96x26 default
      QPushButton control1000 "&Run Characterization" at 8,113 size 96x26
      QPushButton control1001 "&Abort Cal" at 112,113 size 96x26 disabled
      QPushButton control1002 "&Select All" at 216,50 size 96x26
      QPushButton control1003 "C&lear All" at 216,81 size 96x26
      QPushButton control1022 at 199,7 size 7x16 tip "Export the stored characterizations to text files"
      QListWidget control1005 [x] R1 [ ] R2 [ ] R3 [ ] R4 [x] A [ ] B [ ] C [ ] D at 7,22 size 198x86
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
  QMessageBox "Some Cals Deferred" modal #efefef
    QLabel "NOTE: The following receivers will be calibrated later, following a reload of cal data from flash: A"
    QPushButton "OK" default
Looks wrong: the Connections boxes keep the carriage returns (\x0D) of their text, which
the log strips before it shows a notice.
  $ answer Some Cals Deferred: OK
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
        A | waiting |
    QTabWidget pages [Live sweep] Characterization charts
      qtui::LiveSweepChart
        QChartView
          chart "Divided ratio during the sweep"
            axis bottom "Source power (dBm)" -30 to 0
            axis left "Ratio (dB)" -0.2 to 0.05
    QPlainTextEdit control1004
      | Cal(s) to complete after reload: A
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
      QProgressBar "23%"
      QLabel "Elapsed M:SS, about M:SS left"
      QLabel "R1: segment 1 of 2, power level 16 of 16"
      QTableWidget
        Receiver | State | Detail
        R1 | measuring |  #ffec96
        A | waiting |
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
      QListWidget control1005 [ ] R1 [ ] R2 [ ] R3 [ ] R4 [x] A [ ] B [ ] C [ ] D at 7,22 size 198x86
      QLabel selectPrompt "Please select the receivers to characterize  " at 12,9 size 176x8
    qtui::RunStatusArea runStatus
      QProgressBar "100%"
      QLabel "Elapsed M:SS, run complete"
      QTableWidget
        Receiver | State | Detail
        R1 | stored |  #beebbe
        A | waiting |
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
      | First set of cals complete, will apply the cals to finish.
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  QMessageBox "Reload TVA cals and continue now?" modal #efefef
    QLabel "The cal will automatically reload cals on the TVA before calibrating receiver(s): A\nWould you like to continue?"
    QPushButton "&Yes" default
    QPushButton "&No"
  $ answer Reload TVA cals and continue now?: Yes
  qtui::TarvexWindow "Receiver Characterization - Velquor Technologies,T3872A,MY00000001,A.13.55.06" #e8e8e8
    QWidget templatePanel
      QPushButton control1 "E&xit" at 216,113 size 96x26 default
      QPushButton control1000 "&Run Characterization" at 8,113 size 96x26 disabled
      QPushButton control1001 "&Abort Cal" at 112,113 size 96x26 disabled
      QPushButton control1002 "&Select All" at 216,50 size 96x26
      QPushButton control1003 "C&lear All" at 216,81 size 96x26
      QPushButton control1022 at 199,7 size 7x16 tip "Export the stored characterizations to text files"
      QListWidget control1005 [ ] R1 [ ] R2 [ ] R3 [ ] R4 [x] A [ ] B [ ] C [ ] D at 7,22 size 198x86
      QLabel selectPrompt "Please select the receivers to characterize  " at 12,9 size 176x8
    qtui::RunStatusArea runStatus
      QProgressBar "100%"
      QLabel "Elapsed M:SS, run complete"
      QTableWidget
        Receiver | State | Detail
        R1 | stored |  #beebbe
        A | waiting |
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
      QListWidget control1005 [ ] R1 [ ] R2 [ ] R3 [ ] R4 [x] A [ ] B [ ] C [ ] D at 7,22 size 198x86
      QLabel selectPrompt "Please select the receivers to characterize  " at 12,9 size 176x8
    qtui::RunStatusArea runStatus
      QProgressBar "0%"
      QLabel "Elapsed M:SS, estimating the time left"
      QTableWidget
        Receiver | State | Detail
        R1 | stored |  #beebbe
        A | measuring |  #ffec96
    QTabWidget pages [Live sweep] Characterization charts
      qtui::LiveSweepChart
        QChartView
          chart "Divided ratio during the sweep: R1, segment 2 of 2"
            axis bottom "Source power (dBm)" -30 to 0
            axis left "Ratio (dB)" -2.548 to 0.05
            series "13 GHz", 16 points, #209fdf
            series "16.6 GHz", 16 points, #99ca53
            series "20.25 GHz", 16 points, #f6a625
            series "23.25 GHz", 16 points, #6d5fd5
            series "26.5 GHz", 16 points, #bf593e
    QPlainTextEdit control1004
      | Cal Started
      | NOTE: IF overload and unleveled messages are expected.
      | Started Cal A
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  QMessageBox "Connections" #efefef
    QLabel "Connect cable from PORT 1 to "RCVR A IN" (with no pad)."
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
      QListWidget control1005 [ ] R1 [ ] R2 [ ] R3 [ ] R4 [x] A [ ] B [ ] C [ ] D at 7,22 size 198x86
      QLabel selectPrompt "Please select the receivers to characterize  " at 12,9 size 176x8
    qtui::RunStatusArea runStatus
      QProgressBar "93%"
      QLabel "Elapsed M:SS, about M:SS left"
      QLabel "A: segment 1 of 1, power level 16 of 16"
      QTableWidget
        Receiver | State | Detail
        R1 | stored |  #beebbe
        A | measuring |  #ffec96
    QTabWidget pages [Live sweep] Characterization charts
      qtui::LiveSweepChart
        QChartView
          chart "Divided ratio during the sweep: A, segment 1 of 1"
            axis bottom "Source power (dBm)" -30 to 0
            axis left "Ratio (dB)" -0.32 to 0.05
            series "0.5 GHz", 16 points, #209fdf
            series "4 GHz", 16 points, #99ca53
            series "11 GHz", 16 points, #f6a625
            series "19.25 GHz", 16 points, #6d5fd5
            series "26.5 GHz", 16 points, #bf593e
    QPlainTextEdit control1004
      | Almost Done with Cal
      | Writing Cal File
      | .
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  qtui::QtBadDataDialog "Characterization data issue!" #e8e8e8
    QPushButton control1011 "Retest Receiver A" at 33,44 size 113x14 default
    QPushButton control1010 "Don't retest, continue with remaining receivers." at 15,62
    QPushButton control1016 "Quit" at 63,82 size 50x14
    QLabel control1019 "The characterization data just taken for receiver A appears to be bad.  Please select an action:" at 7,15 size 166x25
    QLabel badDataReason "114 frequencies fail the bad-connection criteria:\n- compression does not grow from one level to the next: 0.5 GHz, 0.6 GHz, 0.7 GHz, 0.8 GHz, 0.9 GHz, 1 GHz and 108 more\n- compression overshoots the next level: 0.5 GHz, 0.6 GHz, 0.7 GHz, 0.8 GHz, 0.9 GHz, 1 GHz and 108 more"
    QChartView
      chart "Compression points at the failing frequencies"
        axis bottom "Frequency (GHz)" 0 to 27
        axis left "Compression power (dBm)" -31 to -25.01
        series "0.05 dB", 114 points, #ffffff
        series "0.1 dB", 114 points, #ffffff
        series "0.2 dB", 114 points, #ffffff
        series "0.5 dB", 0 points, #ffffff
  $ answer Characterization data issue!: Don't retest, continue with remaining receivers.
  qtui::TarvexWindow "Receiver Characterization - Velquor Technologies,T3872A,MY00000001,A.13.55.06" #e8e8e8
    QWidget templatePanel
      QPushButton control1 "E&xit" at 216,113 size 96x26 default
      QPushButton control1000 "&Run Characterization" at 8,113 size 96x26 disabled
      QPushButton control1001 "&Abort Cal" at 112,113 size 96x26
      QPushButton control1002 "&Select All" at 216,50 size 96x26
      QPushButton control1003 "C&lear All" at 216,81 size 96x26
      QPushButton control1022 at 199,7 size 7x16 tip "Export the stored characterizations to text files"
      QListWidget control1005 [ ] R1 [ ] R2 [ ] R3 [ ] R4 [x] A [ ] B [ ] C [ ] D at 7,22 size 198x86
      QLabel selectPrompt "Please select the receivers to characterize  " at 12,9 size 176x8
    qtui::RunStatusArea runStatus
      QProgressBar "93%"
      QLabel "Elapsed M:SS, about M:SS left"
      QLabel "A: segment 1 of 1, power level 16 of 16"
      QTableWidget
        Receiver | State | Detail
        R1 | stored |  #beebbe
        A | measuring |  #ffec96
    QTabWidget pages [Live sweep] Characterization charts
      qtui::LiveSweepChart
        QChartView
          chart "Divided ratio during the sweep: A, segment 1 of 1"
            axis bottom "Source power (dBm)" -30 to 0
            axis left "Ratio (dB)" -0.32 to 0.05
            series "0.5 GHz", 16 points, #209fdf
            series "4 GHz", 16 points, #99ca53
            series "11 GHz", 16 points, #f6a625
            series "19.25 GHz", 16 points, #6d5fd5
            series "26.5 GHz", 16 points, #bf593e
    QPlainTextEdit control1004
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  QMessageBox "Warning" #efefef
    QLabel "The characterization for receiver A has been defaulted. This will create \npoor receiver measurements at higher input powers.  For proper functionality,\nthis receiver, A, should be re-characterized from the Receiver Characterization \nselection screen after ensuring the quality and cleanliness of all \nequipment and connections.\n\nPress OK to continue."
    QPushButton "OK" default

  $ answer Warning: OK
  qtui::TarvexWindow "Receiver Characterization - Velquor Technologies,T3872A,MY00000001,A.13.55.06" #e8e8e8
    QWidget templatePanel
      QPushButton control1 "E&xit" at 216,113 size 96x26 default
      QPushButton control1000 "&Run Characterization" at 8,113 size 96x26
      QPushButton control1001 "&Abort Cal" at 112,113 size 96x26 disabled
      QPushButton control1002 "&Select All" at 216,50 size 96x26
      QPushButton control1003 "C&lear All" at 216,81 size 96x26
      QPushButton control1022 at 199,7 size 7x16 tip "Export the stored characterizations to text files"
      QListWidget control1005 [ ] R1 [ ] R2 [ ] R3 [ ] R4 [x] A [ ] B [ ] C [ ] D at 7,22 size 198x86
      QLabel selectPrompt "Please select the receivers to characterize  " at 12,9 size 176x8
    qtui::RunStatusArea runStatus
      QProgressBar "100%"
      QLabel "Elapsed M:SS, run complete"
      QTableWidget
        Receiver | State | Detail
        R1 | stored |  #beebbe
        A | defaulted | bad data: the default characterization was stored #ffcd8c
    QTabWidget pages Live sweep [Characterization charts]
      qtui::CharacterizationWindow
        QComboBox "A"
        QTabWidget [Compression power] Compression phase Against the earlier
          qtui::ChartCanvas
            chart "<b>Receiver A: compression power</b><br>Model T3872A, serial MY00000001, data of TIME, $WORK/rcvrCharRaw_A.txt"
              axis bottom "Frequency (GHz)" 0.5 to 26.5
              axis left "Compression power (dBm)" -30.2 to -25.81
              series "0.05 dB", 114 points, #1f5fbf
              series "0.1 dB", 114 points, #e07b00
              series "0.2 dB", 114 points, #2a9d3a
              series "0.5 dB", 114 points, #8e44ad
              series "failed the criteria (114)", 114 points, #d01010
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
      | Cal Complete
      | All requested cals complete, click Exit to apply.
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
      QListWidget control1005 [ ] R1 [ ] R2 [ ] R3 [ ] R4 [x] A [ ] B [ ] C [ ] D at 7,22 size 198x86
      QLabel selectPrompt "Please select the receivers to characterize  " at 12,9 size 176x8
    qtui::RunStatusArea runStatus
      QProgressBar "100%"
      QLabel "Elapsed M:SS, run complete"
      QTableWidget
        Receiver | State | Detail
        R1 | stored |  #beebbe
        A | defaulted | bad data: the default characterization was stored #ffcd8c
    QTabWidget pages Live sweep [Characterization charts]
      qtui::CharacterizationWindow
        QComboBox "A"
        QTabWidget Compression power Compression phase [Against the earlier]
          qtui::ChartCanvas
            chart "No backup holds an earlier characterization of receiver A"
        QLabel "Drag to zoom, wheel to zoom, right button to pan, double click for all"
        QPushButton "Save chart..."
        QLabel "Receiver:"
    QPlainTextEdit control1004
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  $ export
  qtui::TarvexWindow "Receiver Characterization - Velquor Technologies,T3872A,MY00000001,A.13.55.06" #e8e8e8
    QWidget templatePanel
      QPushButton control1 "E&xit" at 216,113 size 96x26 default
      QPushButton control1000 "&Run Characterization" at 8,113 size 96x26
      QPushButton control1001 "&Abort Cal" at 112,113 size 96x26 disabled
      QPushButton control1002 "&Select All" at 216,50 size 96x26
      QPushButton control1003 "C&lear All" at 216,81 size 96x26
      QPushButton control1022 at 199,7 size 7x16 tip "Export the stored characterizations to text files"
      QListWidget control1005 [ ] R1 [ ] R2 [ ] R3 [ ] R4 [x] A [ ] B [ ] C [ ] D at 7,22 size 198x86
      QLabel selectPrompt "Please select the receivers to characterize  " at 12,9 size 176x8
    qtui::RunStatusArea runStatus
      QProgressBar "100%"
      QLabel "Elapsed M:SS, run complete"
      QTableWidget
        Receiver | State | Detail
        R1 | stored |  #beebbe
        A | defaulted | bad data: the default characterization was stored #ffcd8c
    QTabWidget pages Live sweep [Characterization charts]
      qtui::CharacterizationWindow
        QComboBox "A"
        QTabWidget Compression power Compression phase [Against the earlier]
          qtui::ChartCanvas
            chart "No backup holds an earlier characterization of receiver A"
        QLabel "Drag to zoom, wheel to zoom, right button to pan, double click for all"
        QPushButton "Save chart..."
        QLabel "Receiver:"
    QPlainTextEdit control1004
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  QMessageBox "Export calibration?" modal #efefef
    QLabel "Would you like to export your current receiver characterization to text files?"
    QPushButton "&Yes" default
    QPushButton "&No"
  $ answer Export calibration?: Yes
  qtui::TarvexWindow "Receiver Characterization - Velquor Technologies,T3872A,MY00000001,A.13.55.06" #e8e8e8
    QWidget templatePanel
      QPushButton control1 "E&xit" at 216,113 size 96x26 default
      QPushButton control1000 "&Run Characterization" at 8,113 size 96x26
      QPushButton control1001 "&Abort Cal" at 112,113 size 96x26 disabled
      QPushButton control1002 "&Select All" at 216,50 size 96x26
      QPushButton control1003 "C&lear All" at 216,81 size 96x26
      QPushButton control1022 at 199,7 size 7x16 tip "Export the stored characterizations to text files"
      QListWidget control1005 [ ] R1 [ ] R2 [ ] R3 [ ] R4 [x] A [ ] B [ ] C [ ] D at 7,22 size 198x86
      QLabel selectPrompt "Please select the receivers to characterize  " at 12,9 size 176x8
    qtui::RunStatusArea runStatus
      QProgressBar "100%"
      QLabel "Elapsed M:SS, run complete"
      QTableWidget
        Receiver | State | Detail
        R1 | stored |  #beebbe
        A | defaulted | bad data: the default characterization was stored #ffcd8c
    QTabWidget pages Live sweep [Characterization charts]
      qtui::CharacterizationWindow
        QComboBox "A"
        QTabWidget Compression power Compression phase [Against the earlier]
          qtui::ChartCanvas
            chart "No backup holds an earlier characterization of receiver A"
        QLabel "Drag to zoom, wheel to zoom, right button to pan, double click for all"
        QPushButton "Save chart..."
        QLabel "Receiver:"
    QPlainTextEdit control1004
      | Exported $WORK/RcvrChar_R1_Exported.txt
      | Exported $WORK/RcvrChar_A_Exported.txt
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
      QListWidget control1005 [ ] R1 [ ] R2 [ ] R3 [ ] R4 [x] A [ ] B [ ] C [ ] D at 7,22 size 198x86
      QLabel selectPrompt "Please select the receivers to characterize  " at 12,9 size 176x8
    qtui::RunStatusArea runStatus
      QProgressBar "100%"
      QLabel "Elapsed M:SS, run complete"
      QTableWidget
        Receiver | State | Detail
        R1 | stored |  #beebbe
        A | defaulted | bad data: the default characterization was stored #ffcd8c
    QTabWidget pages Live sweep [Characterization charts]
      qtui::CharacterizationWindow
        QComboBox "A"
        QTabWidget Compression power Compression phase [Against the earlier]
          qtui::ChartCanvas
            chart "No backup holds an earlier characterization of receiver A"
        QLabel "Drag to zoom, wheel to zoom, right button to pan, double click for all"
        QPushButton "Save chart..."
        QLabel "Receiver:"
    QPlainTextEdit control1004
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  QMessageBox "Exit without finishing cal?" modal #efefef
    QLabel "You have not successfully calibrated receiver(s): B, C, D, R2, R3, R4\nDo you really want to exit now?"
    QPushButton "&Yes" default
    QPushButton "&No"
  $ answer Exit without finishing cal?: Yes
  qtui::QtRestartDialog "Restart" size 118x46 #e8e8e8
    QLabel control1008 "Restarting TVA Application" at 18,20 size 89x12
  (no window)

A run aborted at R1's second box, its first segment measured: where the worker was goes with
the run; the window closed.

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
  $ click Abort Cal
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
  QMessageBox "Abort now?" modal #efefef
    QLabel "Are you sure you want to abort?"
    QPushButton "&Yes" default
    QPushButton "&No"
  QMessageBox "Connections" #efefef
    QLabel "Connect cable to PORT 1.\nConnect one port of Lossy Delay Line 40317-11012 to cable.\nConnect other port of Delay Line directly to "RCVR R1 IN""
    QPushButton "OK" default
  $ answer Abort now?: Yes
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
      | Abort Requested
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
      QProgressBar "0%"
      QLabel "Elapsed M:SS, run stopped"
      QTableWidget
        Receiver | State | Detail
        R1 | failed | aborted #f5aaaa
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
      | Characterization Aborted
    QMenuBar &Help [&Operator Guide, -, &About Receiver Characterization...]
    QStatusBar
      QLabel identity "Instrument: Velquor Technologies T3872A, serial MY00000001, firmware A.13.55.06    Analyzer: sim"
  $ close
  qtui::QtRestartDialog "Restart" size 118x46 #e8e8e8
    QLabel control1008 "Restarting TVA Application" at 18,20 size 89x12
  (no window)
  [3]
