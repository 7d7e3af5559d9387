A scenario file the simulator cannot use is refused before anything runs: the message names
the file, the key and what is wrong with it, and rcvrchar exits with status 1.

A file that holds a value but not an object, of each JSON type, or that is not JSON at all.

  $ for v in '[]' '[{"port_count": 2}]' '7' '2.5' '"sim"' 'true' 'null' '{"port_count": 2' ''; do printf '%s\n' "$v" > s.json; rcvrchar export --analyzer sim:s.json 2>&1; echo "status $?"; done
  scenario: "the scenario" must be an object, not an array (s.json)
  status 1
  scenario: "the scenario" must be an object, not an array (s.json)
  status 1
  scenario: "the scenario" must be an object, not an integer (s.json)
  status 1
  scenario: "the scenario" must be an object, not a number (s.json)
  status 1
  scenario: "the scenario" must be an object, not a string (s.json)
  status 1
  scenario: "the scenario" must be an object, not a boolean (s.json)
  status 1
  scenario: "the scenario" must be an object, not null (s.json)
  status 1
  scenario: invalid JSON: parse error at line 2, column 1: syntax error while parsing object - unexpected end of input; expected '}' (s.json)
  status 1
  scenario: invalid JSON: parse error at line 2, column 1: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal (s.json)
  status 1

A missing file, and a folder where the file should be.

  $ rcvrchar export --analyzer sim:absent.json
  ! scenario "absent.json": there is no such file and no shipped scenario of that name (shipped in $SOURCE/data/scenarios: default, faults, mmwave-broadband, noisy, stored-calibrations, two-port)
  [1]
  $ mkdir folder.json && rcvrchar export --analyzer sim:folder.json
  ! scenario: folder.json is a folder, not a scenario file
  [1]

Each top-level field of the wrong type, and receivers given as something other than an
object.

  $ for v in '{"idn": 1}' '{"options": false}' '{"mmwave_catalog": []}' '{"mmwave_active": null}' '{"app_dir": 3}' '{"port_count": "4"}' '{"port_count": 2.0}' '{"receivers": []}' '{"receivers": {"A": 1}}' '{"faults": {"wrong_pad_db": {"A": "x"}}}' '{"faults": {"narrowband_loss_db": {"Q": 1}}}' '{"faults": {"link": []}}' '{"faults": {"colour": 1}}' '{"stored": [3]}'; do printf '%s\n' "$v" > s.json; rcvrchar export --analyzer sim:s.json 2>&1; echo "status $?"; done
  scenario: "idn" must be a string, not an integer (s.json)
  status 1
  scenario: "options" must be a string, not a boolean (s.json)
  status 1
  scenario: "mmwave_catalog" must be a string, not an array (s.json)
  status 1
  scenario: "mmwave_active" must be a string, not null (s.json)
  status 1
  scenario: "app_dir" must be a string, not an integer (s.json)
  status 1
  scenario: "port_count" must be an integer, not a string (s.json)
  status 1
  scenario: "port_count" must be an integer, not a number (s.json)
  status 1
  scenario: "receivers" must be an object, not an array (s.json)
  status 1
  scenario: "receivers.A" must be an object, not an integer (s.json)
  status 1
  scenario: "faults.wrong_pad_db.A" must be a number, not a string (s.json)
  status 1
  scenario: "faults.narrowband_loss_db.Q" names receiver "Q", which a 4-port analyzer does not have (s.json)
  status 1
  scenario: "faults.link" must be an object, not an array (s.json)
  status 1
  scenario: unknown key "colour" in faults (s.json)
  status 1
  scenario: "stored[0]" must be an object, not an integer (s.json)
  status 1

A scenario that holds only what the simulator knows is taken, fault counts of 0 among it:
the export finds nothing stored.

  $ printf '{"idn": "A,B,C,D", "port_count": 2, "mmwave_catalog": "", "app_dir": "C:\\\\App", "faults": {"disconnected": {"A": 0}, "bad_data": {"B": 0}, "corrupt_flash_writes": {"R1": 0}}}\n' > s.json && rcvrchar export --analyzer sim:s.json
  ! The analyzer holds no characterization

A trace the simulator cannot open is refused the same way.

  $ rcvrchar export --analyzer sim --trace absent/trace.txt
  ! cannot open trace file absent/trace.txt
  [1]

Every value a key may not take, one scenario file a line.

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
  > {"faults": {"link": {"stall_on": {"command": "A", "times": 2147483648}}}}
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
  scenario: "faults.link.stall_on.times" must be a count from 0 to 2147483647, not 2147483648 (s.json)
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

A link count given as an object is read from its "commands", which names itself when wrong.

  $ for v in '{"faults": {"link": {"drop_after_commands": {"commands": 0, "times": 1}}}}' '{"faults": {"link": {"restart_after_commands": {"commands": "2"}}}}'; do printf '%s\n' "$v" > s.json; rcvrchar export --analyzer sim:s.json 2>&1; echo "status $?"; done
  scenario: "faults.link.drop_after_commands" must count at least 1 command (s.json)
  status 1
  scenario: "faults.link.restart_after_commands.commands" must be an integer, not a string (s.json)
  status 1

An unknown key is named with the object it was found in, at every depth.

  $ for v in '{"faults": {"link": {"x": 1}}}' '{"faults": {"link": {"drop_after_commands": {"commands": 1, "x": 1}}}}' '{"faults": {"link": {"stall_on": [{"command": "A", "x": 1}]}}}' '{"faults": {"scpi_errors": [{"command": "A", "errors": [], "x": 1}]}}' '{"stored": [{"receiver": "A", "x": 1}]}'; do printf '%s\n' "$v" > s.json; rcvrchar export --analyzer sim:s.json 2>&1; echo "status $?"; done
  scenario: unknown key "x" in faults.link (s.json)
  status 1
  scenario: unknown key "x" in faults.link.drop_after_commands (s.json)
  status 1
  scenario: unknown key "x" in faults.link.stall_on[0] (s.json)
  status 1
  scenario: unknown key "x" in faults.scpi_errors[0] (s.json)
  status 1
  scenario: unknown key "x" in stored[0] (s.json)
  status 1

With the shipped data neither beside bin/ nor in the source tree, the message names both
places as a person would type them.

  $ mkdir -p inst/bin && cp "$(command -v rcvrchar)" inst/bin && unshare -m sh -c 'mount -t tmpfs none "$DATA" && inst/bin/rcvrchar export --analyzer sim:default'
  ! the shipped data is missing: neither $WORK/inst/share/rcvrchar nor $SOURCE/data holds scenarios/; reinstall rcvrchar
  [1]

A share/rcvrchar left beside bin/ without its scenarios (an install half removed) is no data
folder either: the message still names it as holding no scenarios/.

  $ mkdir -p inst/share/rcvrchar && unshare -m sh -c 'mount -t tmpfs none "$DATA" && inst/bin/rcvrchar export --analyzer sim:default'
  ! the shipped data is missing: neither $WORK/inst/share/rcvrchar nor $SOURCE/data holds scenarios/; reinstall rcvrchar
  [1]
