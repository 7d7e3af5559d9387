# Run inside `unshare -n`: serves the simulator over VXI-11 with the scenario $1 on the
# namespace's own loopback, runs the Python client $2 against it, then stops the server and
# shows how it ended.
ip link set lo up || exit 90
mkfifo announce
rcvrchar serve --vxi11 --scenario "$1" --sim-state state > announce 2> serve-err.txt & server=$!
exec 3< announce && read -r raw <&3 && read -r instr <&3
/usr/bin/python3 "$2"
kill -TERM $server; wait $server; echo "server: status $?"
cat serve-err.txt
