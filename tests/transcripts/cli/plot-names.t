A chart shows the file's name and the receiver named after it as they are written, whatever
characters they hold, and the SVG stays well formed, so any viewer opens it.

  $ cp "$DATA/RcvrChar.dat" . && cp "$FILES"/bad-input/measured.csv 'R&D <2>.csv'
  $ rcvrchar plot 'R&D <2>.csv' --frequency 10MHz -o e.svg && grep -o '>Receiver [^<]*\|, R&[^<]*' e.svg &&
  > python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1]); print("well formed")' e.svg
  Wrote e.svg
  >Receiver R&amp;D &lt;2&gt;: reading against power at 10 MHz
  , R&amp;D &lt;2&gt;.csv
  well formed
