A message the served simulator cannot even frame still reaches its error queue: a block
whose length is not a number is queued as -161, the rest of that message is dropped, and
the next messages are taken as usual. A client whose trace file cannot be written says so
and ends with status 1.

  $ mkfifo announce
  $ { rcvrchar serve --listen 127.0.0.1 --port 0 --sim-state state > announce 2> serve-err.txt & server=$!; }
  > exec 3< announce && read -r resource <&3 && port=$(echo "$resource" | sed 's/.*::\([0-9]*\)::SOCKET$/\1/')
  > bash -c 'exec 4<>"/dev/tcp/127.0.0.1/$1" && printf "SENS:SEGM:LIST SSTOP,2,#2x\nSYST:ERR?\nSYST:ERR?\n" >&4 &&
  > read -r a <&4 && read -r b <&4 && echo "$a" && echo "$b"' sh "$port"
  > rcvrchar export --analyzer "$resource" --trace absent/trace.txt; echo "export: status $?"
  > kill -TERM $server; wait $server; echo "server: status $?"; cat serve-err.txt
  -161,"Invalid block data; the length has 2 digits but character 1 of it is not a digit"
  0,"No error"
  export: status 1
  server: status 0
  ! Cannot write the trace file absent/trace.txt
