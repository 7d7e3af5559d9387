An analyzer whose narrowband reading of the connection check comes back as an empty block:
the run names the measurement and says that no points came, and ends without a value read
from nothing.

  $ cp "$DATA/RcvrChar.dat" . && mkfifo announce proxied && printf '* = OK\nExit without finishing cal? = Yes\n' > answers.txt
  $ { rcvrchar serve --listen 127.0.0.1 --port 0 --sim-state state > announce 2> serve-err.txt & server=$!; }
  > exec 3< announce && read -r resource <&3 && port=$(echo "$resource" | sed 's/.*::\([0-9]*\)::SOCKET.*$/\1/')
  > python3 - "$port" > proxied <<'EOF' &
  > import socket, sys, threading
  > listener = socket.socket()
  > listener.bind(("127.0.0.1", 0))
  > listener.listen(1)
  > print(listener.getsockname()[1], flush=True)
  > client, _ = listener.accept()
  > server = socket.create_connection(("127.0.0.1", int(sys.argv[1])))
  > state = {"armed": False, "empty": False}
  > def up():
  >     heard = b""
  >     while True:
  >         data = client.recv(65536)
  >         if not data:
  >             server.shutdown(socket.SHUT_WR)
  >             return
  >         heard += data
  >         while b"\n" in heard:
  >             line, heard = heard.split(b"\n", 1)
  >             if b'"IFSIGPATHALL","NBF"' in line:
  >                 state["armed"] = True
  >             elif state["armed"] and b"DATA? FDATA" in line:
  >                 state["armed"], state["empty"] = False, True
  >             server.sendall(line + b"\n")
  > def down():
  >     held = b""
  >     while True:
  >         data = server.recv(65536)
  >         if not data:
  >             client.close()
  >             return
  >         held += data
  >         if state["empty"] and held.startswith(b"#"):
  >             digits = int(held[1:2])
  >             if len(held) < 2 + digits:
  >                 continue
  >             size = int(held[2:2 + digits])
  >             if len(held) < 2 + digits + size + 1:
  >                 continue
  >             held = held[2 + digits + size + 1:]
  >             client.sendall(b"#10\n")
  >             print("proxy: the narrowband trace of", size // 4, "points emptied", file=sys.stderr)
  >             state["empty"] = False
  >         client.sendall(held)
  >         held = b""
  > threading.Thread(target=up).start()
  > down()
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
