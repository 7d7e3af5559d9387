A refused command quotes what it refused inside the error's string: each quote in it is
doubled, in the error queue's reply and in the server's trace alike, so that a client reads
the message back whole.

  $ mkfifo announce
  $ { rcvrchar serve --listen 127.0.0.1 --port 0 --sim-state state --trace served.txt > announce 2> serve-err.txt & server=$!; }
  > exec 3< announce && read -r resource <&3 && port=$(echo "$resource" | sed 's/.*::\([0-9]*\)::SOCKET$/\1/')
  > bash -c 'exec 4<>"/dev/tcp/127.0.0.1/$1" && printf "CALC:PAR:SEL \"say \"\"hi\"\"\"\nSYST:ERR?\n" >&4 &&
  > read -r a <&4 && echo "$a"' sh "$port"
  > kill -TERM $server; wait $server; echo "server: status $?"; cat serve-err.txt
  > grep -a '^!' served.txt
  -224,"Illegal parameter value; no measurement named ""say ""hi"""""
  server: status 0
  ! -224,"Illegal parameter value; no measurement named ""say ""hi"""""
