A receiver's overrides, for all receivers or one, must be an object.

  $ for v in '{"receivers": {"*": 3}}' '{"receivers": {"A": "x"}}'; do printf '%s\n' "$v" > s.json; rcvrchar export --analyzer sim:s.json 2>&1; echo "status $?"; done
  scenario: "receivers.*" must be an object, not an integer (s.json)
  status 1
  scenario: "receivers.A" must be an object, not a string (s.json)
  status 1
