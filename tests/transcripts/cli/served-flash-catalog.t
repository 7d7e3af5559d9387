The served simulator's flash catalog lists its entries by file, then by name, whatever order
they were written in.

  $ mkfifo announce
  $ { rcvrchar serve --listen 127.0.0.1 --port 0 --sim-state state > announce 2> serve-err.txt & server=$!; }
  > exec 3< announce && read -r resource <&3 && port=$(echo "$resource" | sed 's/.*::\([0-9]*\)::SOCKET$/\1/')
  > bash -c 'exec 4<>"/dev/tcp/127.0.0.1/$1" && for entry in "Zeta\",\"B\",1" "RcvrChar\",\"R3\",1,2" "Zeta\",\"A\"" "RcvrChar\",\"D\",5" "RcvrChar\",\"A1\",1,2,3" "Alpha\",\"X\",7"; do
  >   printf "DIAG:FLASHARRAY \"%s\n" "$entry" >&4; done && printf "DIAG:FLASH:CAT?\n" >&4 && for n in 1 2 3 4 5 6; do read -r line <&4 && echo "$line"; done' sh "$port"
  > kill -TERM $server; wait $server; echo "server: status $?"; cat serve-err.txt
  TIME 2 ALPHA\X
  TIME 6 RCVRCHAR\A1
  TIME 2 RCVRCHAR\D
  TIME 4 RCVRCHAR\R3
  TIME 0 ZETA\A
  TIME 2 ZETA\B
  server: status 0
