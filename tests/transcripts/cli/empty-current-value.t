An analyzer whose narrowband reading of the connection check comes back as an empty block:
the run names the measurement and says that no points came, and ends without a value read
from nothing.

  $ cp "$DATA/RcvrChar.dat" . && mkfifo announce proxied && printf '* = OK\nExit without finishing cal? = Yes\n' > answers.txt
  $ { rcvrchar serve --listen 127.0.0.1 --port 0 --sim-state state > announce 2> serve-err.txt & server=$!; }
  > exec 3< announce && read -r resource <&3 && port=$(echo "$resource" | sed 's/.*::\([0-9]*\)::SOCKET.*$/\1/')
  > PYTHONPATH="$FILES" python3 - "$port" > proxied <<'EOF' &
  > import sys, block_proxy
  > def emptied(values):
  >     print("proxy: the narrowband trace of", len(values), "points emptied", file=sys.stderr)
  >     return []
  > block_proxy.alter_next_trace(int(sys.argv[1]), b'"IFSIGPATHALL","NBF"', emptied)
  > EOF
  > exec 5< proxied && read -r proxy <&5
  > printf 'clear\nselect R2\nrun\nwait\n' | rcvrchar --analyzer "TCPIP::127.0.0.1::$proxy::SOCKET" --answers answers.txt --clock virtual --timeout 20 > lan.txt 2>&1
  > kill -TERM $server; wait $server; echo "server: status $?"; cat serve-err.txt
  > grep -a -E "readdata|Error|cals complete" lan.txt
  server: status 0
  CNetworkAnalyzer::readdata LOGMAG of measurement "measmag": the analyzer delivered no points
  [Error] CNetworkAnalyzer::readdata LOGMAG of measurement "measmag": the analyzer delivered no points => OK
  Error in Cal
  All requested cals complete, click Exit to apply.
  ! proxy: the narrowband trace of 201 points emptied
