An instrument on the LAN whose reply to a query runs past 64 MiB without its end: the raw
socket client gives up on it there, and rcvrchar names the analyzer and the reason.

  $ python3 - <<'EOF'
  > import socket, subprocess, threading
  > listener = socket.socket()
  > listener.bind(("127.0.0.1", 0))
  > listener.listen(1)
  > def instrument():
  >     link, _ = listener.accept()
  >     heard = b""
  >     while not (b"?" in heard and heard.endswith(b"\n")):
  >         heard += link.recv(100)
  >     print("asked:", heard.decode().strip())
  >     chunk = b"x" * (1 << 20)
  >     try:
  >         for _ in range(65):
  >             link.sendall(chunk)
  >         link.recv(100)
  >     except OSError:
  >         pass
  >     link.close()
  > talker = threading.Thread(target=instrument)
  > talker.start()
  > port = listener.getsockname()[1]
  > ran = subprocess.run(["rcvrchar", "export", "--analyzer", "TCPIP::127.0.0.1::%d::SOCKET" % port],
  >                      capture_output=True, text=True, timeout=60)
  > talker.join()
  > print("status", ran.returncode, (ran.stdout + ran.stderr).replace(str(port), "PORT"), end="")
  > EOF
  asked: :FORM:BORD NORM;:FORM:DATA REAL,32
  SIM:VERS?;*IDN?
  status 1 identifying the analyzer from TCPIP::127.0.0.1::PORT::SOCKET: the reply exceeds 64 MiB without its end
