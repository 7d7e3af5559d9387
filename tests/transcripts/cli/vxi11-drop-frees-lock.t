A served VXI-11 instrument drops a connection once a reply that goes out in two pieces has
gone: the link that held the lock goes with it, so the next client locks at once.

  $ echo '{"faults": {"link": {"split_reply_ms": 200, "drop_after_commands": 1}}}' > s.json
  > cat > client.py <<'PY'
  > from pyvisa_py.protocols import vxi11
  > END = 8
  > first = vxi11.CoreClient("127.0.0.1")
  > link = first.create_link(1, True, 0, "inst0")[1]
  > print("write:", first.device_write(link, 1000, 0, END, b"*IDN?\n"))
  > print("read:", first.device_read(link, 1000, 3000, 0, 0, 0)[2])
  > second = vxi11.CoreClient("127.0.0.1")
  > print("second link, locked:", second.create_link(2, True, 2000, "inst0")[0])
  > PY
  > unshare -n sh "$FILES/vxi11_served.sh" s.json client.py
  write: (0, 6)
  read: b'Velquor Technologies,T3872A,MY00000001,A.13.55.06\n'
  second link, locked: 0
  server: status 0
