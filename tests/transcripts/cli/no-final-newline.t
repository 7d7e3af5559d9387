A script and an answers file are read to their last character, with or without a line end
after the last line, and with CR LF line ends as well.

  $ cp "$DATA/RcvrChar.dat" . && printf 'About Receiver Characterization = OK' > answers.txt &&
  > printf 'clear\r\nabout' | rcvrchar --analyzer sim --answers answers.txt > log.txt 2>&1; echo "status $?"; tail -n 3 log.txt | sed -E 's/ [0-9]+([.][0-9]+){3}$/ VERSION/'
  status 0
  [About Receiver Characterization] VERSION
  Copyright (C) Velquor Technologies. All rights reserved. => OK
  rcvrchar: protocol waits counted by the virtual clock: 0.2 s
