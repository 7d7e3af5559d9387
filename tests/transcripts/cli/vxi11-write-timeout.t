A VXI-11 instrument that takes no data for one message: the console session's next run
clears the device on the same link before its first message, and that run completes. The
proxy on the portmapper's port answers the first "SOUR:POW -28" with an I/O timeout and
passes everything else to the served simulator.

  $ cp "$DATA/RcvrChar.dat" . && sed -i -e '1,30s/^maxband,6/maxband,2/' -e '1,60s/^,2,500000000,2500000000,21,10/,2,500000000,2500000000,6,10/' RcvrChar.dat
  > printf 'Connections = OK\nExit without finishing cal? = Yes\n* = OK\n' > answers.txt
  > cat > vproxy.py <<'PROXY'
  > import socket, struct, sys, threading
  > from vxi11_proxy import core_channel, records, reply, send
  > core_port, trigger = int(sys.argv[1]), sys.argv[2].encode()
  > core = core_channel()
  > print("ready", flush=True)
  > faked, seen = set(), {"clears": 0, "failed": False}
  > client, _ = core.accept()
  > device = socket.create_connection(("127.0.0.1", core_port))
  > def up():
  >     for call in records(client):
  >         xid, _, _, _, _, proc = struct.unpack(">6I", call[:24])
  >         offset = 24
  >         for _ in range(2):  # credentials and verifier
  >             offset += 8 + (struct.unpack(">I", call[offset + 4:offset + 8])[0] + 3) // 4 * 4
  >         if proc == 15:
  >             seen["clears"] += 1
  >             print("proxy: device_clear", file=sys.stderr, flush=True)
  >         elif proc == 11 and not seen["failed"] and trigger in call[offset + 20:]:
  >             seen["failed"] = True
  >             faked.add(xid)
  >             print("proxy: device_write of", trigger.decode(), "answered with an I/O timeout", file=sys.stderr, flush=True)
  >         send(device, call)
  >     try:
  >         device.shutdown(socket.SHUT_WR)
  >     except OSError:
  >         pass  # the instrument went first
  > threading.Thread(target=up).start()
  > for answer in records(device):
  >     xid = struct.unpack(">I", answer[:4])[0]
  >     if xid in faked:
  >         answer = reply(xid, [15, 0])
  >     send(client, answer)
  > try:
  >     client.shutdown(socket.SHUT_RDWR)  # wakes the other thread, where a close would pull its socket away
  > except OSError:
  >     pass
  > PROXY
  $ mkfifo announce proxied
  > cat > inside.sh <<'END'
  > ip link set lo up || exit 90
  > rcvrchar serve --vxi11 --portmapper-port 1111 --port 0 --sim-state state > announce 2> serve-err.txt & server=$!
  > exec 3< announce && read -r raw <&3 && read -r instr <&3
  > PYTHONPATH="$FILES" python3 vproxy.py "$(echo "$instr" | sed 's/.*core channel on port \([0-9]*\)).*/\1/')" 'SOUR:POW -28' > proxied 2> proxy-err.txt & proxy=$!
  > exec 4< proxied && read -r ready <&4
  > printf 'clear\nselect R1\nrun\nwait\nrun\nwait\n' | rcvrchar --analyzer TCPIP::127.0.0.1::inst0::INSTR --answers answers.txt --clock virtual --timeout 5 > run.txt 2>&1
  > echo "rcvrchar: status $?"; kill -TERM $server; wait $server; echo "server: status $?"; wait $proxy; echo "proxy: status $?"
  > cat serve-err.txt proxy-err.txt
  > END
  > unshare -n sh inside.sh
  > grep -a '^\[Error\]' run.txt | sed 's/127.0.0.1:[0-9]*)/127.0.0.1:N)/'; echo "completed: $(grep -c '^Cal Complete' run.txt)"
  rcvrchar: status 3
  server: status 0
  proxy: status 0
  proxy: device_write of SOUR:POW -28 answered with an I/O timeout
  proxy: device_clear
  [Error] sending "SOUR:POW -28,"PORT 1"" on TCPIP::127.0.0.1::inst0::INSTR: the instrument took no data for 5 s (device_write on 127.0.0.1:N) => OK
  completed: 1
