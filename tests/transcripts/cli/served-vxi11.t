The simulator served with VXI-11 on its usual ports, in a network namespace of its own with
only loopback in it: the raw socket keeps 5025, the portmapper 111, and the core channel takes
a free port of its own. rcvrchar's own client finds that core channel through the portmapper.

  $ mkfifo announce
  > cat > inside.sh <<'END'
  > ip link set lo up || exit 90
  > rcvrchar serve --vxi11 --sim-state state > announce 2> serve-err.txt & server=$!
  > exec 3< announce
  > read -r raw <&3; echo "$raw"
  > read -r instr <&3; echo "$instr" | sed 's/core channel on port [0-9]*)/core channel on port N)/'
  > rcvrchar export --analyzer TCPIP::127.0.0.1::inst0::INSTR; echo "export: status $?"
  > kill -TERM $server; wait $server; echo "server: status $?"
  > cat serve-err.txt
  > END
  > unshare -n sh inside.sh
  TCPIP::127.0.0.1::5025::SOCKET
  TCPIP::127.0.0.1::inst0::INSTR (portmapper on port 111, core channel on port N)
  export: status 0
  server: status 0
  ! The analyzer holds no characterization
