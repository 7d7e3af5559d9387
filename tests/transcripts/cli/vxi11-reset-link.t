A VXI-11 link the instrument resets while the session waits for its operator: the next
message is written to the reset connection, and the error names the reset. The session runs
on a terminal so that it reads each command as it is typed; the proxy on the portmapper's
port passes everything to the served simulator until it is told to reset.

  $ cp "$DATA/RcvrChar.dat" . && mkfifo announce proxied control commands out
  > cat > rproxy.py <<'PROXY'
  > import selectors, socket, struct, sys
  > from vxi11_proxy import core_channel
  > core_port = int(sys.argv[1])
  > core = core_channel()
  > print("ready", flush=True)
  > selector = selectors.DefaultSelector()
  > selector.register(core, selectors.EVENT_READ, "accept")
  > selector.register(sys.stdin, selectors.EVENT_READ, "control")
  > peers, clients = {}, []
  > def drop(sock, reset):
  >     other = peers.pop(sock)
  >     peers.pop(other)
  >     for s in (sock, other):
  >         selector.unregister(s)
  >     if reset:
  >         sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
  >     sock.close()
  >     other.close()
  > while True:
  >     for key, _ in selector.select():
  >         if key.data == "accept":
  >             client, _ = core.accept()
  >             device = socket.create_connection(("127.0.0.1", core_port))
  >             peers[client], peers[device] = device, client
  >             clients.append(client)
  >             selector.register(client, selectors.EVENT_READ, "pipe")
  >             selector.register(device, selectors.EVENT_READ, "pipe")
  >         elif key.data == "control":
  >             if not sys.stdin.readline():
  >                 sys.exit(0)
  >             for client in clients:
  >                 if client in peers:
  >                     drop(client, True)
  >             clients.clear()
  >             print("reset", flush=True)
  >         elif key.fileobj in peers:
  >             data = key.fileobj.recv(65536)
  >             if data:
  >                 peers[key.fileobj].sendall(data)
  >             else:
  >                 drop(key.fileobj, False)
  > PROXY
  > cat > inside.sh <<'END'
  > ip link set lo up || exit 90
  > rcvrchar serve --vxi11 --portmapper-port 1111 --port 0 --sim-state state > announce 2> serve-err.txt & server=$!
  > exec 3< announce && read -r raw <&3 && read -r instr <&3
  > PYTHONPATH="$FILES" python3 rproxy.py "$(echo "$instr" | sed 's/.*core channel on port \([0-9]*\)).*/\1/')" < control > proxied 2> proxy-err.txt & proxy=$!
  > exec 7> control 4< proxied && read -r ready <&4
  > script -qec "rcvrchar --analyzer TCPIP::127.0.0.1::inst0::INSTR --clock virtual --timeout 5 > out 2>&1; echo \$? > status.txt" /dev/null < commands > /dev/null & session=$!
  > exec 6> commands 8< out
  > while read -r line <&8; do case "$line" in *"select NAME"*) break;; esac; done
  > echo reset >&7 && read -r reset <&4 && echo "proxy: $reset"
  > printf 'clear\nselect R1\nrun\nOK\nexit\n' >&6; exec 6>&-
  > wait $session; echo "rcvrchar: status $(cat status.txt)"; grep -a '^\[Error\]' <&8 | sed 's/127.0.0.1:[0-9]*)/127.0.0.1:N)/'
  > exec 7>&-; wait $proxy; echo "proxy: status $?"; kill -TERM $server; wait $server; echo "server: status $?"
  > cat serve-err.txt proxy-err.txt
  > END
  > unshare -n sh inside.sh
  proxy: reset
  rcvrchar: status 1
  [Error] presetting the analyzer on TCPIP::127.0.0.1::inst0::INSTR: the instrument closed the connection (device_write on 127.0.0.1:N)
  proxy: status 0
  server: status 0
