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
  scenario: invalid JSON: [json.exception.parse_error.101] parse error at line 2, column 1: syntax error while parsing object - unexpected end of input; expected '}' (s.json)
  status 1
  scenario: invalid JSON: [json.exception.parse_error.101] parse error at line 2, column 1: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal (s.json)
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

A scenario that holds only what the simulator knows is taken: the export finds nothing stored.

  $ printf '{"idn": "A,B,C,D", "port_count": 2, "mmwave_catalog": "", "app_dir": "C:\\\\App"}\n' > s.json && rcvrchar export --analyzer sim:s.json
  ! The analyzer holds no characterization

A trace the simulator cannot open is refused the same way.

  $ rcvrchar export --analyzer sim --trace absent/trace.txt
  ! cannot open trace file absent/trace.txt
  [1]
