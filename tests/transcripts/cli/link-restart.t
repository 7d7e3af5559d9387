The served simulator restarts after every second message, twice, as its scenario's link
faults say: the link that sent the message gets its reply and closes, a link opened before
closes at its next message without running it, and links opened after the second restart
work on. A block that announces more than a message may hold is refused with an error in
the instrument's queue, and the link reads on.

  $ python3 - <<'EOF'
  > import re, signal, socket, subprocess
  > open("s.json", "w").write('{"faults": {"link": {"restart_after_commands": {"commands": 2, "times": 2}}}}')
  > server = subprocess.Popen(["rcvrchar", "serve", "--scenario", "s.json", "--port", "0"],
  >                           stdout=subprocess.PIPE, text=True)
  > announced = server.stdout.readline()
  > port = int(re.search(r"::(\d+)::SOCKET", announced).group(1))
  > def link():
  >     return socket.create_connection(("127.0.0.1", port), timeout=30)
  > def ask(name, s, message):
  >     reply = b""
  >     try:  # a link closed before the message came is reset rather than ended
  >         s.sendall(message)
  >         while not reply.endswith(b"\n") and (got := s.recv(4096)):
  >             reply += got
  >     except ConnectionResetError:
  >         pass
  >     print(name, message.decode().strip(), "->", reply.decode().strip() if reply else "(closed)")
  > a, b = link(), link()
  > ask("a", a, b"*IDN?\n")
  > ask("b", b, b"*IDN?\n")
  > ask("a", a, b"*IDN?\n")
  > e = link()
  > e.sendall(b"MMEM:TRAN 'x',#9999999999\n")
  > ask("e", e, b"SYST:ERR?\n")
  > ask("e", e, b"SYST:ERR?\n")
  > ask("e", e, b"*IDN?\n")
  > d = link()
  > ask("d", d, b"*IDN?\n")
  > ask("d", d, b"*IDN?\n")
  > ask("d", d, b"*IDN?\n")
  > server.send_signal(signal.SIGTERM)
  > print("server: status", server.wait())
  > EOF
  a *IDN? -> Velquor Technologies,T3872A,MY00000001,A.13.55.06
  b *IDN? -> Velquor Technologies,T3872A,MY00000001,A.13.55.06
  a *IDN? -> (closed)
  e SYST:ERR? -> -161,"Invalid block data; block announces 999999999 bytes, more than the limit of 67108864 bytes"
  e SYST:ERR? -> 0,"No error"
  e *IDN? -> (closed)
  d *IDN? -> Velquor Technologies,T3872A,MY00000001,A.13.55.06
  d *IDN? -> Velquor Technologies,T3872A,MY00000001,A.13.55.06
  d *IDN? -> Velquor Technologies,T3872A,MY00000001,A.13.55.06
  server: status 0
