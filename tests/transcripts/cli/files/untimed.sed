# Dates and times as a run writes them, which differ from run to run.
s/20[0-9]{2}-[0-9]{2}-[0-9]{2}[T ][0-9]{2}:[0-9]{2}(:[0-9]{2}([+-][0-9]{4})?)?/TIME/g
s/[0-9]{2}\/[0-9]{2}\/20[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}/TIME/g
# Folders named by the second they were made in, and "-2", "-3"... after a serial number
# when two fall in the same second.
s/20[0-9]{6}-[0-9]{6}(-[A-Za-z][A-Za-z0-9_]*)?(-[0-9]+)?/DATE-TIME\1/g
