A run record that names its version but lacks what a report needs is refused with the file
and the path of the part that is missing or of the wrong kind.

  $ echo '{"version": 1, "instrument": {}}' > run.json && rcvrchar report -o r.html
  ! The run record ./run.json cannot be read: instrument.identity is missing
  [1]
  $ echo '{"version": 1, "instrument": {"identity": "x", "model": 3}}' > run.json && rcvrchar report -o r.html
  ! The run record ./run.json cannot be read: instrument.model is not text (it is a JSON number)
  [1]
  $ echo '{"version": 1, "instrument": {"identity": "x", "model": "m", "serial": "s", "options": ["010", 80]}}' > run.json && rcvrchar report -o r.html
  ! The run record ./run.json cannot be read: instrument.options holds an item that is not text
  [1]
  $ receiver='{"name": "R1", "outcome": "passed", "retests": 0, "files": [], "stored_in": "flash", "backup": ""}'
  > record() { echo '{"version": 1, "instrument": {"identity": "x", "model": "m", "serial": "s", "options": []}, "analyzer": "sim", "configuration": {"file": "f", "sha256": "0"}, "started": "s", "ended": "e", "history_folder": "h", "receivers": ['"$1"'], "boxes": [], "backups": [], "warnings": [], "exit_status": 0}' > run.json; }
  > record "$receiver, $(echo "$receiver" | sed 's/"retests": 0/"retests": "1"/')" && rcvrchar report -o r.html
  > record "$receiver" && rcvrchar report -o r.html && echo written
  Wrote r.html
  written
  ! The run record ./run.json cannot be read: receivers[1].retests is not a whole number (it is a JSON string)

A record cut short names where the reading stopped.

  $ printf '{"version": 1,\n"instrument"' > run.json && rcvrchar report -o r.html
  ! The run record ./run.json cannot be read: parse error at line 2, column 13: syntax error while parsing object separator - unexpected end of input; expected ':'
  [1]
