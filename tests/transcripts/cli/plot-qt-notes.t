Qt's own notes, when asked for with QT_LOGGING_RULES, are kept quiet while rcvrchar-gui draws
a PNG and heard again once the drawing is done: only the platform plugin's unloading at exit
shows, after the plot is written.

  $ QT_LOGGING_RULES='qt.core.library.debug=true' rcvrchar-gui plot "$FILES/RcvrChar_AllMeasuredData_R1_LFE.csv" --frequency 1GHz --output g.png 2>&1 | grep -v imageformats | sed "s|\"/.*/plugins/|\"|"
  Wrote g.png
  qt.core.library: "platforms/libqoffscreen.so" unloaded library (faked)
