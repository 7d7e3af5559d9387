The VXI-11 portmapper answers on TCP and UDP at the same port: when the UDP port is taken by
another program, serve stops at once and names the address it could not have. In a network
namespace of its own, so that nothing else can hold the TCP port of that number.

  $ cat > inside.py <<'END'
  > import socket, subprocess
  > busy = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
  > busy.bind(("127.0.0.1", 0))
  > port = str(busy.getsockname()[1])
  > served = subprocess.run(["rcvrchar", "serve", "--port", "0", "--vxi11", "--portmapper-port", port],
  >                         capture_output=True, text=True, timeout=60)
  > print("status", served.returncode, served.stdout + served.stderr.replace(port, "PORT"), end="")
  > END
  > unshare -n sh -c 'ip link set lo up && python3 inside.py'
  status 1 cannot listen on UDP 127.0.0.1:PORT: Address already in use
