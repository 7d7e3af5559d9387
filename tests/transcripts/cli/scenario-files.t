A scenario file the simulated analyzer cannot use is refused before anything is sent: the
message names the key, what is wrong with its value, and the file. Each line of the list
is one scenario file.

  $ while IFS= read -r json; do printf '%s\n' "$json" > s.json; { rcvrchar --analyzer sim:s.json --yes </dev/null 2>&1; echo "[$?]"; } | sed 's/\(invalid JSON: \).*/\1.../'; done <<'END'
  > {"colour": 1}
  > {"port_count": 5}
  > {"options": ["010"]}
  > {"receivers": {"*": {"gain": 1}}}
  > {"port_count": 2, "receivers": {"R3": {}}}
  > {"faults": {"bad_data": {"B": 1.5}}}
  > {"stored": [{"receiver": "A"}]}
  > {"faults": {"scpi_errors": [{"command": "x", "errors": ["oops"]}]}}
  > {"idn": "T3872A"}
  > {"receivers": {"A": {"smoothness": 0}}}
  > {"receivers": {"*": {"psat_ripple_period_ghz": 0}, "B": {"psat_ripple_db": 1}}}
  > {"stored": [{"receiver": "R1", "records": 1000000000000000}]}
  > {"stored": [{"receiver": "R1", "age_days": 1e300, "records": 1}]}
  > {"faults": {"link": {"drop_after_commands": 0}}}
  > {"faults": {"link": {"stall_on": [{"command": "A"}, {"times": 1}]}}}
  > {"faults": {"link": {"stall_on": {"command": "A", "times": -1}}}}
  > {"faults": {"link": {"split_reply_ms": 90000}}}
  > {"faults": {"link": {"drop_after_commands": {"times": 1}}}}
  > {"faults": {"link": {"restart_after_commands": "3"}}}
  > {"faults": {"link": {"stall_on": 3}}}
  > {"faults": {"link": {"garbage_on": [{"command": " "}]}}}
  > {"faults": null}
  > {"faults": {"disconnected": {"A": -1}}}
  > {"faults": {"scpi_errors": {}}}
  > {"faults": {"scpi_errors": [{"command": "x"}]}}
  > {"faults": {"scpi_errors": [{"command": "x", "errors": "-1,\"a\""}]}}
  > {"stored": {}}
  > {"stored": [{"records": 1}]}
  > {"stored": [{"receiver": "A", "words": -1}]}
  > {"receivers": {"A": {"noise_db": -0.5}}}
  > {"receivers": {"A": {"psat_dbm": "high"}}}
  > {"options": "0\"1"}
  > {
  > {"port_count": 1e999}
  > END
  scenario: unknown key "colour" (s.json)
  [1]
  scenario: "port_count" must be 1 to 4, not 5 (s.json)
  [1]
  scenario: "options" must be a string, not an array (s.json)
  [1]
  scenario: unknown key "gain" in receivers.* (s.json)
  [1]
  scenario: "receivers.R3" names receiver "R3", which a 2-port analyzer does not have (s.json)
  [1]
  scenario: "faults.bad_data.B" must be an integer, not a number (s.json)
  [1]
  scenario: "stored[0]" needs exactly one of "records" and "words" (s.json)
  [1]
  scenario: "faults.scpi_errors[0].errors[0]" must read code,"message", not "oops" (s.json)
  [1]
  scenario: "idn" must read maker,model,serial,firmware, not "T3872A" (s.json)
  [1]
  scenario: "receivers.A.smoothness" must be greater than 0 (s.json)
  [1]
  scenario: "receivers.B.psat_ripple_period_ghz" must be greater than 0 while "psat_ripple_db" is not 0 (s.json)
  [1]
  scenario: "stored[0].records" must be 0 to 100001 (s.json)
  [1]
  scenario: "stored[0].age_days" must be within 36500 days either way (s.json)
  [1]
  scenario: "faults.link.drop_after_commands" must count at least 1 command (s.json)
  [1]
  scenario: "faults.link.stall_on[1]" needs "command" (s.json)
  [1]
  scenario: "faults.link.stall_on.times" must be a count from 0 to 2147483647, not -1 (s.json)
  [1]
  scenario: "faults.link.split_reply_ms" must be at most 60000, not 90000 (s.json)
  [1]
  scenario: "faults.link.drop_after_commands" needs "commands" (s.json)
  [1]
  scenario: "faults.link.restart_after_commands" must be an integer or an object, not a string (s.json)
  [1]
  scenario: "faults.link.stall_on" must be an object or an array, not an integer (s.json)
  [1]
  scenario: "faults.link.garbage_on[0].command" must not be empty (s.json)
  [1]
  scenario: "faults" must be an object, not null (s.json)
  [1]
  scenario: "faults.disconnected.A" must not be negative (s.json)
  [1]
  scenario: "faults.scpi_errors" must be an array, not an object (s.json)
  [1]
  scenario: "faults.scpi_errors[0]" needs "command" and "errors" (s.json)
  [1]
  scenario: "faults.scpi_errors[0].errors" must be an array, not a string (s.json)
  [1]
  scenario: "stored" must be an array, not an object (s.json)
  [1]
  scenario: "stored[0]" needs "receiver" (s.json)
  [1]
  scenario: "stored[0].words" must be 0 to 2800039 (s.json)
  [1]
  scenario: "receivers.A.noise_db" must not be negative (s.json)
  [1]
  scenario: "receivers.A.psat_dbm" must be a number, not a string (s.json)
  [1]
  scenario: "options" must not contain a double quote (s.json)
  [1]
  scenario: invalid JSON: ...
  [1]
  scenario: invalid JSON: ...
  [1]
