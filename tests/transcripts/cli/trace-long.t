A client's trace keeps a message of up to 4000 bytes whole and cuts a longer one after 4000,
saying how long it was. Here the served simulator queues two errors of 4000 and 4001 bytes
for the flash load, and the client reads both.

  $ cp "$DATA/RcvrChar.dat" . && mkfifo announce && x=$(head -c 3993 /dev/zero | tr '\0' x) &&
  > printf '{"faults": {"scpi_errors": [{"command": "diag:fcal:load", "errors": ["-200,\\"%s\\"", "-200,\\"%sy\\""], "times": 1}]}}\n' "$x" "$x" > long.json
  $ { rcvrchar serve --listen 127.0.0.1 --port 0 --scenario long.json --sim-state state > announce 2> serve-err.txt & server=$!; }
  > exec 3< announce && read -r resource <&3
  > printf 'clear\nselect R1\nrun\nwait\n' | rcvrchar --analyzer "${resource%% *}" --yes --clock virtual --trace trace.txt > run.txt 2>&1; echo "run: status $?"
  > kill -TERM $server; wait $server; echo "server: status $?"
  > grep -a '^< -200' trace.txt | sed -E 's/x{3990}/x.../'
  run: status 0
  server: status 0
  < -200,"x...xxx"
  < -200,"x...xxxy... (4001 bytes)
