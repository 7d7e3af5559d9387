An analyzer whose power-ratio trace comes back shorter than the channel's points: the check
reads the middle of the points it got, so a rightly padded receiver passes without a box.

  $ cp "$DATA/RcvrChar.dat" . && mkfifo announce proxied && printf 'Unexpected power ratio reading = No\nExit without finishing cal? = Yes\n* = OK\n' > answers.txt
  $ { rcvrchar serve --listen 127.0.0.1 --port 0 --sim-state state > announce 2> serve-err.txt & server=$!; }
  > exec 3< announce && read -r resource <&3 && port=$(echo "$resource" | sed 's/.*::\([0-9]*\)::SOCKET.*$/\1/')
  > PYTHONPATH="$FILES" python3 - "$port" > proxied <<'EOF' &
  > import sys, block_proxy
  > def cut(values):
  >     print("proxy: the ratio trace cut from", len(values), "to", len(values) // 2, "points", file=sys.stderr)
  >     return values[:len(values) // 2]
  > block_proxy.alter_next_trace(int(sys.argv[1]), b'PAR:SEL "measratio"', cut)
  > EOF
  > exec 5< proxied && read -r proxy <&5
  > printf 'clear\nselect R2\nrun\nwait\n' | rcvrchar --analyzer "TCPIP::127.0.0.1::$proxy::SOCKET" --answers answers.txt --clock virtual --timeout 20 > lan.txt 2>&1
  > kill -TERM $server; wait $server; echo "server: status $?"; cat serve-err.txt
  > echo "boxes: $(grep -ac 'Unexpected power ratio' lan.txt)"
  server: status 0
  boxes: 0
  ! proxy: the ratio trace cut from 63 to 31 points
  ! proxy: the ratio trace cut from 63 to 31 points
  ! proxy: the ratio trace cut from 51 to 25 points
  ! proxy: the ratio trace cut from 51 to 25 points
Each later read asks for the channel's full count again: the short reply is not taken for the
channel's points, and the run ends as it would without the proxy.

  $ grep -a -E "readdata|Error|cals complete" lan.txt
  All requested cals complete, click Exit to apply.
