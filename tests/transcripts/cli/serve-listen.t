The VXI-11 portmapper answers on TCP and UDP at the same port: when the UDP port is taken by
another program, serve stops at once and names the address it could not have.

  $ python3 -c '
  > import socket, subprocess
  > busy = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
  > busy.bind(("127.0.0.1", 0))
  > port = str(busy.getsockname()[1])
  > served = subprocess.run(["rcvrchar", "serve", "--port", "0", "--vxi11", "--portmapper-port", port],
  >                         capture_output=True, text=True, timeout=60)
  > print("status", served.returncode, served.stdout + served.stderr.replace(port, "PORT"), end="")'
  status 1 cannot listen on UDP 127.0.0.1:PORT: Address already in use
