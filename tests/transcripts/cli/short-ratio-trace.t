An analyzer whose power-ratio trace comes back shorter than the channel's points: the check
reads the middle of the points it got, so a rightly padded receiver passes without a box.

  $ cp "$DATA/RcvrChar.dat" . && mkfifo announce proxied && printf 'Unexpected power ratio reading = No\nExit without finishing cal? = Yes\n* = OK\n' > answers.txt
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
  > state = {"armed": False, "shorten": False}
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
  >             if b'PAR:SEL "measratio"' in line:
  >                 state["armed"] = True
  >             elif state["armed"] and b"DATA? FDATA" in line:
  >                 state["armed"], state["shorten"] = False, True
  >             server.sendall(line + b"\n")
  > def down():
  >     held = b""
  >     while True:
  >         data = server.recv(65536)
  >         if not data:
  >             client.close()
  >             return
  >         held += data
  >         if state["shorten"] and held.startswith(b"#"):
  >             digits = int(held[1:2])
  >             if len(held) < 2 + digits:
  >                 continue
  >             size = int(held[2:2 + digits])
  >             if len(held) < 2 + digits + size + 1:
  >                 continue
  >             body = held[2 + digits:2 + digits + 4 * (size // 8)]
  >             held = held[2 + digits + size + 1:]
  >             client.sendall(b"#%d%d" % (len(str(len(body))), len(body)) + body + b"\n")
  >             print("proxy: the ratio trace cut from", size // 4, "to", len(body) // 4, "points", file=sys.stderr)
  >             state["shorten"] = False
  >         client.sendall(held)
  >         held = b""
  > threading.Thread(target=up).start()
  > down()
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
