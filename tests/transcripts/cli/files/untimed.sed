# Dates and times as a run writes them, which differ from run to run.
s/20[0-9]{2}-[0-9]{2}-[0-9]{2}[T ][0-9]{2}:[0-9]{2}(:[0-9]{2}([+-][0-9]{4})?)?/TIME/g
s/[0-9]{2}\/[0-9]{2}\/20[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}/TIME/g
s/20[0-9]{6}-[0-9]{6}/DATE-TIME/g
