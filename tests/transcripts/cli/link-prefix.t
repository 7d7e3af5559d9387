Prefix link faults fire on messages that start with their command, whatever its case and
after leading blanks, for as many messages as their count says: garbage answers with ten
bytes that are no response, a cut sends half of the response and closes. A message that
only holds the command further on is answered as usual, and the count of messages closes
the link after the ninth, counted over both links.

  $ python3 - <<'EOF'
  > import json, re, signal, socket, subprocess
  > link = {"garbage_on": [{"command": "*idn?", "times": 2}],
  >         "drop_mid_response_on": {"command": "Syst:Err?"},
  >         "drop_after_commands": 9}
  > open("s.json", "w").write(json.dumps({"faults": {"link": link}}))
  > server = subprocess.Popen(["rcvrchar", "serve", "--scenario", "s.json", "--port", "0"],
  >                           stdout=subprocess.PIPE, text=True)
  > port = int(re.search(r"::(\d+)::SOCKET", server.stdout.readline()).group(1))
  > def ask(s, message):
  >     reply = b""
  >     try:  # a link closed before the message came is reset rather than ended
  >         s.sendall(message)
  >         while not reply.endswith(b"\n") and (got := s.recv(4096)):
  >             reply += got
  >     except ConnectionResetError:
  >         pass
  >     print(repr(message), "->", repr(reply if reply.endswith(b"\n") else reply + b" (closed)"))
  > a = socket.create_connection(("127.0.0.1", port), timeout=30)
  > ask(a, b"  *IDN?\n")
  > ask(a, b"*CLS;*IDN?\n")
  > ask(a, b"*Idn?\n")
  > ask(a, b"*IDN?\n")
  > ask(a, b"SYST:ERR?\n")
  > b = socket.create_connection(("127.0.0.1", port), timeout=30)
  > ask(b, b"syst:err?\n")
  > ask(b, b"*OPC?\n")
  > ask(b, b"*OPC?\n")
  > ask(b, b"*OPC?\n")
  > ask(b, b"*OPC?\n")
  > server.send_signal(signal.SIGTERM)
  > print("server: status", server.wait())
  > EOF
  b'  *IDN?\n' -> b'\x01\xfe\x80?#\xff\x00\x9b\x7f\n'
  b'*CLS;*IDN?\n' -> b'Velquor Technologies,T3872A,MY00000001,A.13.55.06\n'
  b'*Idn?\n' -> b'\x01\xfe\x80?#\xff\x00\x9b\x7f\n'
  b'*IDN?\n' -> b'Velquor Technologies,T3872A,MY00000001,A.13.55.06\n'
  b'SYST:ERR?\n' -> b'0,"No  (closed)'
  b'syst:err?\n' -> b'0,"No error"\n'
  b'*OPC?\n' -> b'1\n'
  b'*OPC?\n' -> b'1\n'
  b'*OPC?\n' -> b'1\n'
  b'*OPC?\n' -> b' (closed)'
  server: status 0
