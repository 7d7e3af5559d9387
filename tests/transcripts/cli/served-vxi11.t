The simulator served with VXI-11 on its usual ports, in a network namespace of its own with
only loopback in it: the raw socket keeps 5025, the portmapper 111, and the core channel takes
a free port of its own. Links are numbered from 1. rcvrchar's own client finds that core channel
through the portmapper.

  $ mkfifo announce
  > cat > inside.sh <<'END'
  > ip link set lo up || exit 90
  > rcvrchar serve --vxi11 --sim-state state > announce 2> serve-err.txt & server=$!
  > exec 3< announce
  > read -r raw <&3; echo "$raw"
  > read -r instr <&3; echo "$instr" | sed 's/core channel on port [0-9]*)/core channel on port N)/'
  > /usr/bin/python3 -c 'from pyvisa_py.protocols import vxi11; c = vxi11.CoreClient("127.0.0.1"); print("links", *(c.create_link(n, False, 0, "inst0")[1] for n in (7, 7)))'
  > rcvrchar export --analyzer TCPIP::127.0.0.1::inst0::INSTR; echo "export: status $?"
  > kill -TERM $server; wait $server; echo "server: status $?"
  > cat serve-err.txt
  > END
  > unshare -n sh inside.sh
  TCPIP::127.0.0.1::5025::SOCKET
  TCPIP::127.0.0.1::inst0::INSTR (portmapper on port 111, core channel on port N)
  links 1 2
  export: status 0
  server: status 0
  ! The analyzer holds no characterization
