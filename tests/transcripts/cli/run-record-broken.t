A run record that names its version but lacks what a report needs is refused with the file
and the part that is missing.

  $ echo '{"version": 1, "instrument": {}}' > run.json && rcvrchar report -o r.html
  ! The run record ./run.json cannot be read: [json.exception.out_of_range.403] key 'identity' not found
  [1]
  $ echo '{"version": 1, "instrument": {"identity": "x", "model": 3}}' > run.json && rcvrchar report -o r.html
  ! The run record ./run.json cannot be read: [json.exception.type_error.302] type must be string, but is number
  [1]
