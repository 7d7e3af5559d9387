The simulator's flash lives in its state folder; what else a person leaves there is not flash
content: a file beside the flash's folders, or a file in one that is not an image.

  $ mkdir -p state/flash/RCVRCHAR && touch state/flash/notes state/flash/RCVRCHAR/readme.txt
  $ rcvrchar export --analyzer sim --sim-state state
  ! The analyzer holds no characterization
