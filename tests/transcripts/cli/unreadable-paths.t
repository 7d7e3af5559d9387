Paths that exist but cannot be used: a symbolic link that loops, a socket where a file
belongs, and a simulator state folder below a plain file. Each is refused with the path and
the system's reason.

  $ ln -s loop loop && python3 -c 'import socket; socket.socket(socket.AF_UNIX).bind("sock.dat")' && : > plain
  $ rcvrchar decode loop
  ! decode: $WORK/loop cannot be read: Too many levels of symbolic links; decode reads a characterization data file such as RcvrCharRef.dat, RcvrCharTest.dat or RcvrChar_<receiver>.dat
  [1]
  $ rcvrchar decode sock.dat
  ! decode: $WORK/sock.dat cannot be read: No such device or address; decode reads a characterization data file such as RcvrCharRef.dat, RcvrCharTest.dat or RcvrChar_<receiver>.dat
  [1]
  $ rcvrchar export --sim-state plain/x
  ! Cannot lock the folder $WORK/plain/x ($WORK/plain/x/.rcvrchar.lock): Not a directory
  [1]
