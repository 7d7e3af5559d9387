A report over files changed since its run: a backup whose manifest is damaged gives no
overlay, and a raw result file emptied since gives no chart; each says why in a note, and
the page is still written.

  $ cp "$DATA/RcvrChar.dat" . && echo '{"stored": [{"receiver": "R1", "age_days": 3, "records": 120}]}' > s.json &&
  > printf 'clear\nselect R1,R2\nrun\nwait\n' | rcvrchar --analyzer sim:s.json --yes > /dev/null 2>&1 &&
  > for m in backups/*/manifest.json; do echo '{"serial":' > $m; done &&
  > : > rcvrCharRaw_R2.txt && touch -r RcvrChar.dat rcvrCharRaw_R2.txt
  $ rcvrchar report -o r.html && grep -o '<p class="note">[^<]*' r.html | sed -E -f "$FILES/untimed.sed"
  Wrote r.html
  <p class="note">No overlay with the earlier characterization: The backup manifest ./backups/DATE-TIME-MY00000001/manifest.json is not valid: parse error at line 2, column 1: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal
  <p class="note">No chart: Characterization file ./rcvrCharRaw_R2.txt is empty
