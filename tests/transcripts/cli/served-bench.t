The simulator served on loopback, with the shipped faults, and the unattended demo run against
it over the raw socket: what the operator does at the bench travels to the served simulator as
commands, so the run ends as the in-process one does, but for the last box (a served analyzer's
application is restarted by the operator, not by rcvrchar). The served simulator's trace shows
each thing the operator did, in order.

  $ cp "$DATA/RcvrChar.dat" . && mkfifo announce
  $ { rcvrchar serve --listen 127.0.0.1 --port 0 --scenario faults --sim-state state --trace served.txt > announce 2> serve-err.txt & server=$!; }
  > exec 3< announce && read -r resource <&3
  > printf 'selectall\nrun\nwait\n' | rcvrchar --analyzer "${resource%% *}" --yes --clock virtual --timeout 20 > lan.txt 2>&1; echo "over the link: status $?"
  > kill -TERM $server; wait $server; echo "server: status $?"
  > mkdir local && cp RcvrChar.dat local/ && cd local && printf 'selectall\nrun\nwait\n' | rcvrchar --analyzer sim:faults --yes --clock virtual > ../local.txt 2>&1; echo "in process: status $?"
  > cd .. && diff local.txt lan.txt
  > grep -a '^# bench' served.txt
  over the link: status 0
  server: status 0
  in process: status 0
  121c121
  < [Restart] Restarting TVA Application
  ---
  > [Restart the analyzer application] Restart the analyzer's measurement application so that it loads the new characterizations. => OK
  # bench: R1 cabled to port 1 through 20.000000 dB
  # bench: R1 cabled to port 1 through 21.000000 dB
  # bench: R2 cabled to port 2 through 10.000000 dB
  # bench: operator fitted the instructed pad on R2
  # bench: R2 cabled to port 2 through 21.000000 dB
  # bench: R3 cabled to port 3 through 20.000000 dB
  # bench: R3 cabled to port 3 through 21.000000 dB
  # bench: R4 cabled to port 4 through 20.000000 dB
  # bench: R4 cabled to port 4 through 21.000000 dB
  # bench: A cabled to port 1 through 0.000000 dB
  # bench: B cabled to port 2 through 0.000000 dB
  # bench: operator reseated the connector of B
  # bench: C cabled to port 3 through 0.000000 dB
  # bench: operator rechecked the connection of C
  # bench: operator rechecked the connection of C
  # bench: D cabled to port 4 through 0.000000 dB
