Each criterion a frequency fails has its own line in the bad-data box, and a single failing
frequency reads in the singular. Frequencies above the highest measured one are not judged, so
the loose connector below fails 0.5 GHz alone; with six frequencies all bad, the box lists all
six with nothing left over to count; the proxy further on flattens the test receiver's power at
1.3 GHz and makes a phase reading at 0.9 GHz not a number.

  $ mkdir one && cp "$DATA/RcvrChar.dat" one && sed -i -e '1,30s/^maxband,6/maxband,2/' -e '1,30s/^MaxMeasuredFrequency,.*/MaxMeasuredFrequency,1000000000/' -e '1,60s/^,2,500000000,2500000000,21,10/,2,500000000,2500000000,2,10/' one/RcvrChar.dat
  > cp "$DATA/RcvrChar.dat" . && sed -i -e '1,30s/^maxband,6/maxband,2/' -e '1,60s/^,2,500000000,2500000000,21,10/,2,500000000,2500000000,6,10/' RcvrChar.dat
  > echo '{"options": "010,080", "faults": {"bad_data": {"A": 1}}}' > s.json && echo '{"options": "010,080"}' > p.json
  > printf 'Connections = OK\nReload TVA cals and continue now? = Yes\nReload now? = Yes\nDelete previous calibrations? = Yes\nExit without finishing cal? = Yes\nCharacterization data issue! = Quit\nError = OK\n* = OK\n' > answers.txt
  $ cd one && printf 'clear\nselect R1,A\nrun\nwait\n' | rcvrchar --analyzer sim:../s.json --answers ../answers.txt | sed -n '/issue/,/=>/p'; cd ..
  [Characterization data issue!] The characterization data just taken for receiver A appears to be bad.  Please select an action:
  1 frequency fails the bad-connection criteria:
  - compression does not grow from one level to the next: 0.5 GHz
  - compression overshoots the next level: 0.5 GHz => Quit
  ! rcvrchar: protocol waits counted by the virtual clock: 22.9 s
  $ mkdir six && cp RcvrChar.dat six && cd six && printf 'clear\nselect R1,A\nrun\nwait\n' | rcvrchar --analyzer sim:../s.json --answers ../answers.txt | sed -n '/issue/,/=>/p'; cd ..
  [Characterization data issue!] The characterization data just taken for receiver A appears to be bad.  Please select an action:
  6 frequencies fail the bad-connection criteria:
  - compression does not grow from one level to the next: 0.5 GHz, 0.9 GHz, 1.3 GHz, 1.7 GHz, 2.1 GHz, 2.5 GHz
  - compression overshoots the next level: 0.5 GHz, 0.9 GHz, 1.3 GHz, 1.7 GHz, 2.1 GHz, 2.5 GHz => Quit
  ! rcvrchar: protocol waits counted by the virtual clock: 22.9 s
  $ mkfifo announce proxied
  > { rcvrchar serve --listen 127.0.0.1 --port 0 --sim-state state --scenario p.json > announce 2> serve-err.txt & server=$!; }
  > exec 3< announce && read -r resource <&3 && port=$(echo "$resource" | sed 's/.*::\([0-9]*\)::SOCKET.*$/\1/')
  > PYTHONPATH="$FILES" python3 - "$port" > proxied <<'PROXY' &
  > import math, sys, block_proxy
  > state = {"armed": False, "reads": []}
  > def watch(command):
  >     if b'"measmag","A,1"' in command:
  >         state["armed"] = True
  >     elif state["armed"] and b"DATA? FDATA" in command:
  >         state["reads"].append(b"PHAS" if b"FORM PHAS" in command else command.split(b"FORM ")[1][:4] + command.split(b"CALC:")[1][:6])
  > def alter(values):
  >     read = state["reads"].pop(0) if state["reads"] else b""
  >     if read == b"PHAS":
  >         values[1] = math.nan
  >     elif read == b"MLOGMEAS16":
  >         values[2] = -20.0
  >     else:
  >         return None
  >     return values
  > block_proxy.run(int(sys.argv[1]), watch, alter)
  > PROXY
  > exec 5< proxied && read -r proxy <&5
  > printf 'clear\nselect R1,A\nrun\nwait\n' | rcvrchar --analyzer "TCPIP::127.0.0.1::$proxy::SOCKET" --answers answers.txt --clock virtual --timeout 20 > lan.txt 2>&1
  > echo "rcvrchar: status $?"; kill -TERM $server; wait $server; echo "server: status $?"; cat serve-err.txt
  > sed -n '/issue/,/=>/p' lan.txt
  rcvrchar: status 3
  server: status 0
  [Characterization data issue!] The characterization data just taken for receiver A appears to be bad.  Please select an action:
  2 frequencies fail the bad-connection criteria:
  - compression power does not rise from one level to the next: 1.3 GHz
  - a reading is not a number: 0.9 GHz => Quit

Kept instead, the bad data is stored as the default characterization, and the run record
keeps the answer the operator gave.

  $ mkdir kept && cp one/RcvrChar.dat kept && cd kept && sed 's/= Quit/= Continue/' ../answers.txt > answers.txt
  > printf 'clear\nselect R1,A\nrun\nwait\n' | rcvrchar --analyzer sim:../s.json --answers answers.txt > log.txt 2>&1; echo "status $?"
  > grep -A1 '"Bad data on receiver A"' run.json; grep -A1 '"name": "A"' run.json; cd ..
  status 0
        "text": "Bad data on receiver A",
        "answer": "Continue"
        "name": "A",
        "outcome": "defaulted",
