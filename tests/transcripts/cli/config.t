The configuration as the dialog sees it, for every model the shipped file knows: its
constants, ports, receivers, bands and each calibration's steps. Tolerances are printed
from the float's shortest text. The T3872A with options 010 and 080 in full, the others as
they differ from it.

  $ rcvrchar config show --file "$DATA/RcvrChar.dat" --model T3872A --options 010,080 | tee a.json
  {
    "model": "T3872A",
    "token": "T3872",
    "options": [
      "010",
      "080"
    ],
    "constants": {
      "CALPOWDELTA": 2.0,
      "EXTERNALR1": 0.0,
      "IFBWONOFF": 1.0,
      "MAXBAND": 6.0,
      "MAXMEASUREDFREQUENCY": 27000000000.0,
      "MINBAND": 2.0,
      "MINCOMPSTEPRATIO": 0.8,
      "PNTSPERBAND": 21.0,
      "RCHANNELATTEN": 0.0,
      "RCHANNELPWR_TSTMIN": -30.0,
      "RCHANNELPWR_TSTMX": 0.0,
      "RCHANNELPWR_TSTSTEP": 2.0,
      "RCHANNELREF": -10.0,
      "RCHANNEL_BANDBREAK": 5.0,
      "RCHANNEL_MINBAND": 2.0,
      "REFAVERAGES": 4.0,
      "REFPOWER": -25.0,
      "SPAMCLIPPOWER": 10.0,
      "TESTATTEN": 0.0,
      "TESTAVERAGES": 2.0,
      "TESTIFBW": 1000.0,
      "TESTPOWERSTEP": 2.0,
      "TESTSTARTPOWER": -30.0,
      "TESTSTOPPOWER": 0.0
    },
    "required_ports": [
      "Port 1",
      "Port 2",
      "Port 3",
      "Port 4"
    ],
    "port_assignments": {
      "Port 1": "R1",
      "Port 2": "R2",
      "Port 3": "R3",
      "Port 4": "R4"
    },
    "calibrations": [
      {
        "name": "R1",
        "port": "Port 1,R1/A,\"RCVR R1 IN\"",
        "path": "IFSIGPATHALL,WBF/Port1RefMxr,Internal/R1 Wideband Opt 080",
        "copy_from": "None",
        "verification": "R1 Verify",
        "subs": [
          {
            "name": "Connection Check",
            "position": 1,
            "ifbw": 1000,
            "points": 1,
            "tolerance": 5.0
          },
          {
            "name": "Narrowband Check",
            "position": 2,
            "ifbw": 1000,
            "points": 1,
            "tolerance": 2.0
          },
          {
            "name": "Power Ladder",
            "position": 3,
            "ifbw": 1000,
            "points": 114,
            "tolerance": 0.05
          },
          {
            "name": "Ratio Check",
            "position": 4,
            "ifbw": 1000,
            "points": 114,
            "tolerance": 0.1
          },
          {
            "name": "Delay Line",
            "position": 5,
            "ifbw": 1000,
            "points": 51,
            "tolerance": 0.05
          },
          {
            "name": "Delay Line",
            "position": 6,
            "ifbw": 1000,
            "points": 51,
            "tolerance": 0.05
          }
        ]
      },
      {
        "name": "R2",
        "port": "Port 2,R2/B,\"RCVR R2 IN\"",
        "path": "IFSIGPATHALL,WBF/Port2RefMxr,Internal/R2 Wideband Opt 080",
        "copy_from": "None",
        "verification": "R2 Verify",
        "subs": [
          {
            "name": "Connection Check",
            "position": 1,
            "ifbw": 1000,
            "points": 1,
            "tolerance": 5.0
          },
          {
            "name": "Narrowband Check",
            "position": 2,
            "ifbw": 1000,
            "points": 1,
            "tolerance": 2.0
          },
          {
            "name": "Power Ladder",
            "position": 3,
            "ifbw": 1000,
            "points": 114,
            "tolerance": 0.05
          },
          {
            "name": "Ratio Check",
            "position": 4,
            "ifbw": 1000,
            "points": 114,
            "tolerance": 0.1
          },
          {
            "name": "Delay Line",
            "position": 5,
            "ifbw": 1000,
            "points": 51,
            "tolerance": 0.05
          },
          {
            "name": "Delay Line",
            "position": 6,
            "ifbw": 1000,
            "points": 51,
            "tolerance": 0.05
          }
        ]
      },
      {
        "name": "R3",
        "port": "Port 3,R3/C,\"RCVR R3 IN\"",
        "path": "IFSIGPATHALL,WBF/Port3RefMxr,Internal/R3 Wideband Opt 080",
        "copy_from": "None",
        "verification": "R3 Verify",
        "subs": [
          {
            "name": "Connection Check",
            "position": 1,
            "ifbw": 1000,
            "points": 1,
            "tolerance": 5.0
          },
          {
            "name": "Narrowband Check",
            "position": 2,
            "ifbw": 1000,
            "points": 1,
            "tolerance": 2.0
          },
          {
            "name": "Power Ladder",
            "position": 3,
            "ifbw": 1000,
            "points": 114,
            "tolerance": 0.05
          },
          {
            "name": "Ratio Check",
            "position": 4,
            "ifbw": 1000,
            "points": 114,
            "tolerance": 0.1
          },
          {
            "name": "Delay Line",
            "position": 5,
            "ifbw": 1000,
            "points": 51,
            "tolerance": 0.05
          },
          {
            "name": "Delay Line",
            "position": 6,
            "ifbw": 1000,
            "points": 51,
            "tolerance": 0.05
          }
        ]
      },
      {
        "name": "R4",
        "port": "Port 4,R4/D,\"RCVR R4 IN\"",
        "path": "IFSIGPATHALL,WBF/Port4RefMxr,Internal/R4 Wideband Opt 080",
        "copy_from": "None",
        "verification": "R4 Verify",
        "subs": [
          {
            "name": "Connection Check",
            "position": 1,
            "ifbw": 1000,
            "points": 1,
            "tolerance": 5.0
          },
          {
            "name": "Narrowband Check",
            "position": 2,
            "ifbw": 1000,
            "points": 1,
            "tolerance": 2.0
          },
          {
            "name": "Power Ladder",
            "position": 3,
            "ifbw": 1000,
            "points": 114,
            "tolerance": 0.05
          },
          {
            "name": "Ratio Check",
            "position": 4,
            "ifbw": 1000,
            "points": 114,
            "tolerance": 0.1
          },
          {
            "name": "Delay Line",
            "position": 5,
            "ifbw": 1000,
            "points": 51,
            "tolerance": 0.05
          },
          {
            "name": "Delay Line",
            "position": 6,
            "ifbw": 1000,
            "points": 51,
            "tolerance": 0.05
          }
        ]
      },
      {
        "name": "A",
        "port": "Port 1,A/R1,\"RCVR A IN\"",
        "path": "IFSIGPATHALL,WBF/A Wideband Opt 080",
        "copy_from": "None",
        "verification": "None Set",
        "subs": [
          {
            "name": "Connection Check",
            "position": 1,
            "ifbw": 1000,
            "points": 1,
            "tolerance": 5.0
          },
          {
            "name": "Narrowband Check",
            "position": 2,
            "ifbw": 1000,
            "points": 1,
            "tolerance": 2.0
          },
          {
            "name": "Power Ladder",
            "position": 3,
            "ifbw": 1000,
            "points": 114,
            "tolerance": 0.05
          },
          {
            "name": "Ratio Check",
            "position": 4,
            "ifbw": 1000,
            "points": 114,
            "tolerance": 0.1
          },
          {
            "name": "Power Ladder",
            "position": 7,
            "ifbw": 1000,
            "points": 114,
            "tolerance": 0.05
          }
        ]
      },
      {
        "name": "B",
        "port": "Port 2,B/R2,\"RCVR B IN\"",
        "path": "IFSIGPATHALL,WBF/B Wideband Opt 080",
        "copy_from": "None",
        "verification": "None Set",
        "subs": [
          {
            "name": "Connection Check",
            "position": 1,
            "ifbw": 1000,
            "points": 1,
            "tolerance": 5.0
          },
          {
            "name": "Narrowband Check",
            "position": 2,
            "ifbw": 1000,
            "points": 1,
            "tolerance": 2.0
          },
          {
            "name": "Power Ladder",
            "position": 3,
            "ifbw": 1000,
            "points": 114,
            "tolerance": 0.05
          },
          {
            "name": "Ratio Check",
            "position": 4,
            "ifbw": 1000,
            "points": 114,
            "tolerance": 0.1
          },
          {
            "name": "Power Ladder",
            "position": 7,
            "ifbw": 1000,
            "points": 114,
            "tolerance": 0.05
          }
        ]
      },
      {
        "name": "C",
        "port": "Port 3,C/R3,\"RCVR C IN\"",
        "path": "IFSIGPATHALL,WBF/C Wideband Opt 080",
        "copy_from": "None",
        "verification": "None Set",
        "subs": [
          {
            "name": "Connection Check",
            "position": 1,
            "ifbw": 1000,
            "points": 1,
            "tolerance": 5.0
          },
          {
            "name": "Narrowband Check",
            "position": 2,
            "ifbw": 1000,
            "points": 1,
            "tolerance": 2.0
          },
          {
            "name": "Power Ladder",
            "position": 3,
            "ifbw": 1000,
            "points": 114,
            "tolerance": 0.05
          },
          {
            "name": "Ratio Check",
            "position": 4,
            "ifbw": 1000,
            "points": 114,
            "tolerance": 0.1
          },
          {
            "name": "Power Ladder",
            "position": 7,
            "ifbw": 1000,
            "points": 114,
            "tolerance": 0.05
          }
        ]
      },
      {
        "name": "D",
        "port": "Port 4,D/R4,\"RCVR D IN\"",
        "path": "IFSIGPATHALL,WBF/D Wideband Opt 080",
        "copy_from": "None",
        "verification": "None Set",
        "subs": [
          {
            "name": "Connection Check",
            "position": 1,
            "ifbw": 1000,
            "points": 1,
            "tolerance": 5.0
          },
          {
            "name": "Narrowband Check",
            "position": 2,
            "ifbw": 1000,
            "points": 1,
            "tolerance": 2.0
          },
          {
            "name": "Power Ladder",
            "position": 3,
            "ifbw": 1000,
            "points": 114,
            "tolerance": 0.05
          },
          {
            "name": "Ratio Check",
            "position": 4,
            "ifbw": 1000,
            "points": 114,
            "tolerance": 0.1
          },
          {
            "name": "Power Ladder",
            "position": 7,
            "ifbw": 1000,
            "points": 114,
            "tolerance": 0.05
          }
        ]
      }
    ],
    "bands": [
      {
        "band": 0,
        "start": 10000000.0,
        "stop": 60000000.0,
        "points": 11,
        "power_limit": 10.0
      },
      {
        "band": 1,
        "start": 70000000.0,
        "stop": 470000000.0,
        "points": 11,
        "power_limit": 10.0
      },
      {
        "band": 2,
        "start": 500000000.0,
        "stop": 2500000000.0,
        "points": 21,
        "power_limit": 10.0
      },
      {
        "band": 3,
        "start": 2600000000.0,
        "stop": 6600000000.0,
        "points": 21,
        "power_limit": 8.0
      },
      {
        "band": 4,
        "start": 6800000000.0,
        "stop": 12800000000.0,
        "points": 21,
        "power_limit": 5.0
      },
      {
        "band": 5,
        "start": 13000000000.0,
        "stop": 19000000000.0,
        "points": 21,
        "power_limit": 5.0
      },
      {
        "band": 6,
        "start": 19250000000.0,
        "stop": 26500000000.0,
        "points": 30,
        "power_limit": 3.0
      }
    ],
    "lfe_bands": [],
    "order": [
      "R1",
      "R2",
      "R3",
      "R4",
      "A",
      "B",
      "C",
      "D"
    ],
    "preset_powers": {
      "A": -8.0,
      "B": -8.0,
      "C": -8.0,
      "D": -8.0,
      "R1": -12.0,
      "R2": -12.0,
      "R3": -12.0,
      "R4": -12.0
    },
    "sensor_ranges": {
      "S1": {
        "min": -60.0,
        "max": 20.0
      },
      "S2": {
        "min": -35.0,
        "max": 20.0
      }
    },
    "receivers": [
      "R1",
      "R2",
      "R3",
      "R4",
      "A",
      "B",
      "C",
      "D"
    ],
    "prerequisites": [
      "R1",
      "R2",
      "R3",
      "R4"
    ],
    "port_search": true
  }
  $ rcvrchar config show --file "$DATA/RcvrChar.dat" --model T3872B --options 010 | diff a.json -
  2c2
  <   "model": "T3872A",
  ---
  >   "model": "T3872B",
  5,6c5
  <     "010",
  <     "080"
  ---
  >     "010"
  22d20
  <     "RCHANNEL_BANDBREAK": 5.0,
  50c48
  <       "path": "IFSIGPATHALL,WBF/Port1RefMxr,Internal/R1 Wideband Opt 080",
  ---
  >       "path": "IFSIGPATHALL,WBF/R1 Wideband",
  101c99
  <       "path": "IFSIGPATHALL,WBF/Port2RefMxr,Internal/R2 Wideband Opt 080",
  ---
  >       "path": "IFSIGPATHALL,WBF/R2 Wideband",
  152c150
  <       "path": "IFSIGPATHALL,WBF/Port3RefMxr,Internal/R3 Wideband Opt 080",
  ---
  >       "path": "IFSIGPATHALL,WBF/R3 Wideband",
  203c201
  <       "path": "IFSIGPATHALL,WBF/Port4RefMxr,Internal/R4 Wideband Opt 080",
  ---
  >       "path": "IFSIGPATHALL,WBF/R4 Wideband",
  254c252
  <       "path": "IFSIGPATHALL,WBF/A Wideband Opt 080",
  ---
  >       "path": "IFSIGPATHALL,WBF/A Wideband",
  298c296
  <       "path": "IFSIGPATHALL,WBF/B Wideband Opt 080",
  ---
  >       "path": "IFSIGPATHALL,WBF/B Wideband",
  342c340
  <       "path": "IFSIGPATHALL,WBF/C Wideband Opt 080",
  ---
  >       "path": "IFSIGPATHALL,WBF/C Wideband",
  386c384
  <       "path": "IFSIGPATHALL,WBF/D Wideband Opt 080",
  ---
  >       "path": "IFSIGPATHALL,WBF/D Wideband",
  491,498c489,496
  <     "A": -8.0,
  <     "B": -8.0,
  <     "C": -8.0,
  <     "D": -8.0,
  <     "R1": -12.0,
  <     "R2": -12.0,
  <     "R3": -12.0,
  <     "R4": -12.0
  ---
  >     "A": -5.0,
  >     "B": -5.0,
  >     "C": -5.0,
  >     "D": -5.0,
  >     "R1": -10.0,
  >     "R2": -10.0,
  >     "R3": -10.0,
  >     "R4": -10.0
  [1]
  $ rcvrchar config show --file "$DATA/RcvrChar.dat" --model T3951A --options 010,080,401 | diff a.json -
  2,3c2,3
  <   "model": "T3872A",
  <   "token": "T3872",
  ---
  >   "model": "T3951A",
  >   "token": "T3951",
  6c6,7
  <     "080"
  ---
  >     "080",
  >     "401"
  12c13
  <     "MAXBAND": 6.0,
  ---
  >     "MAXBAND": 8.0,
  22d22
  <     "RCHANNEL_BANDBREAK": 5.0,
  36,38c36
  <     "Port 2",
  <     "Port 3",
  <     "Port 4"
  ---
  >     "Port 2"
  42,44c40
  <     "Port 2": "R2",
  <     "Port 3": "R3",
  <     "Port 4": "R4"
  ---
  >     "Port 2": "R2"
  50c46
  <       "path": "IFSIGPATHALL,WBF/Port1RefMxr,Internal/R1 Wideband Opt 080",
  ---
  >       "path": "IFSIGPATHALL,WBF/R1 Broadband",
  52c48
  <       "verification": "R1 Verify",
  ---
  >       "verification": "None Set",
  101,203c97
  <       "path": "IFSIGPATHALL,WBF/Port2RefMxr,Internal/R2 Wideband Opt 080",
  <       "copy_from": "None",
  <       "verification": "R2 Verify",
  <       "subs": [
  <         {
  <           "name": "Connection Check",
  <           "position": 1,
  <           "ifbw": 1000,
  <           "points": 1,
  <           "tolerance": 5.0
  <         },
  <         {
  <           "name": "Narrowband Check",
  <           "position": 2,
  <           "ifbw": 1000,
  <           "points": 1,
  <           "tolerance": 2.0
  <         },
  <         {
  <           "name": "Power Ladder",
  <           "position": 3,
  <           "ifbw": 1000,
  <           "points": 114,
  <           "tolerance": 0.05
  <         },
  <         {
  <           "name": "Ratio Check",
  <           "position": 4,
  <           "ifbw": 1000,
  <           "points": 114,
  <           "tolerance": 0.1
  <         },
  <         {
  <           "name": "Delay Line",
  <           "position": 5,
  <           "ifbw": 1000,
  <           "points": 51,
  <           "tolerance": 0.05
  <         },
  <         {
  <           "name": "Delay Line",
  <           "position": 6,
  <           "ifbw": 1000,
  <           "points": 51,
  <           "tolerance": 0.05
  <         }
  <       ]
  <     },
  <     {
  <       "name": "R3",
  <       "port": "Port 3,R3/C,\"RCVR R3 IN\"",
  <       "path": "IFSIGPATHALL,WBF/Port3RefMxr,Internal/R3 Wideband Opt 080",
  <       "copy_from": "None",
  <       "verification": "R3 Verify",
  <       "subs": [
  <         {
  <           "name": "Connection Check",
  <           "position": 1,
  <           "ifbw": 1000,
  <           "points": 1,
  <           "tolerance": 5.0
  <         },
  <         {
  <           "name": "Narrowband Check",
  <           "position": 2,
  <           "ifbw": 1000,
  <           "points": 1,
  <           "tolerance": 2.0
  <         },
  <         {
  <           "name": "Power Ladder",
  <           "position": 3,
  <           "ifbw": 1000,
  <           "points": 114,
  <           "tolerance": 0.05
  <         },
  <         {
  <           "name": "Ratio Check",
  <           "position": 4,
  <           "ifbw": 1000,
  <           "points": 114,
  <           "tolerance": 0.1
  <         },
  <         {
  <           "name": "Delay Line",
  <           "position": 5,
  <           "ifbw": 1000,
  <           "points": 51,
  <           "tolerance": 0.05
  <         },
  <         {
  <           "name": "Delay Line",
  <           "position": 6,
  <           "ifbw": 1000,
  <           "points": 51,
  <           "tolerance": 0.05
  <         }
  <       ]
  <     },
  <     {
  <       "name": "R4",
  <       "port": "Port 4,R4/D,\"RCVR R4 IN\"",
  <       "path": "IFSIGPATHALL,WBF/Port4RefMxr,Internal/R4 Wideband Opt 080",
  ---
  >       "path": "IFSIGPATHALL,WBF/R2 Broadband",
  205c99
  <       "verification": "R4 Verify",
  ---
  >       "verification": "None Set",
  254c148
  <       "path": "IFSIGPATHALL,WBF/A Wideband Opt 080",
  ---
  >       "path": "IFSIGPATHALL,WBF/A Broadband",
  298,386c192
  <       "path": "IFSIGPATHALL,WBF/B Wideband Opt 080",
  <       "copy_from": "None",
  <       "verification": "None Set",
  <       "subs": [
  <         {
  <           "name": "Connection Check",
  <           "position": 1,
  <           "ifbw": 1000,
  <           "points": 1,
  <           "tolerance": 5.0
  <         },
  <         {
  <           "name": "Narrowband Check",
  <           "position": 2,
  <           "ifbw": 1000,
  <           "points": 1,
  <           "tolerance": 2.0
  <         },
  <         {
  <           "name": "Power Ladder",
  <           "position": 3,
  <           "ifbw": 1000,
  <           "points": 114,
  <           "tolerance": 0.05
  <         },
  <         {
  <           "name": "Ratio Check",
  <           "position": 4,
  <           "ifbw": 1000,
  <           "points": 114,
  <           "tolerance": 0.1
  <         },
  <         {
  <           "name": "Power Ladder",
  <           "position": 7,
  <           "ifbw": 1000,
  <           "points": 114,
  <           "tolerance": 0.05
  <         }
  <       ]
  <     },
  <     {
  <       "name": "C",
  <       "port": "Port 3,C/R3,\"RCVR C IN\"",
  <       "path": "IFSIGPATHALL,WBF/C Wideband Opt 080",
  <       "copy_from": "None",
  <       "verification": "None Set",
  <       "subs": [
  <         {
  <           "name": "Connection Check",
  <           "position": 1,
  <           "ifbw": 1000,
  <           "points": 1,
  <           "tolerance": 5.0
  <         },
  <         {
  <           "name": "Narrowband Check",
  <           "position": 2,
  <           "ifbw": 1000,
  <           "points": 1,
  <           "tolerance": 2.0
  <         },
  <         {
  <           "name": "Power Ladder",
  <           "position": 3,
  <           "ifbw": 1000,
  <           "points": 114,
  <           "tolerance": 0.05
  <         },
  <         {
  <           "name": "Ratio Check",
  <           "position": 4,
  <           "ifbw": 1000,
  <           "points": 114,
  <           "tolerance": 0.1
  <         },
  <         {
  <           "name": "Power Ladder",
  <           "position": 7,
  <           "ifbw": 1000,
  <           "points": 114,
  <           "tolerance": 0.05
  <         }
  <       ]
  <     },
  <     {
  <       "name": "D",
  <       "port": "Port 4,D/R4,\"RCVR D IN\"",
  <       "path": "IFSIGPATHALL,WBF/D Wideband Opt 080",
  ---
  >       "path": "IFSIGPATHALL,WBF/B Broadband",
  476a283,296
  >     },
  >     {
  >       "band": 7,
  >       "start": 27000000000.0,
  >       "stop": 50000000000.0,
  >       "points": 24,
  >       "power_limit": 0.0
  >     },
  >     {
  >       "band": 8,
  >       "start": 51000000000.0,
  >       "stop": 110000000000.0,
  >       "points": 60,
  >       "power_limit": -5.0
  483,484d302
  <     "R3",
  <     "R4",
  486,488c304
  <     "B",
  <     "C",
  <     "D"
  ---
  >     "B"
  491,498c307,310
  <     "A": -8.0,
  <     "B": -8.0,
  <     "C": -8.0,
  <     "D": -8.0,
  <     "R1": -12.0,
  <     "R2": -12.0,
  <     "R3": -12.0,
  <     "R4": -12.0
  ---
  >     "A": -5.0,
  >     "B": -5.0,
  >     "R1": -10.0,
  >     "R2": -10.0
  505,507c317,319
  <     "S2": {
  <       "min": -35.0,
  <       "max": 20.0
  ---
  >     "S3": {
  >       "min": -50.0,
  >       "max": 10.0
  513,514d324
  <     "R3",
  <     "R4",
  516,518c326
  <     "B",
  <     "C",
  <     "D"
  ---
  >     "B"
  522,524c330
  <     "R2",
  <     "R3",
  <     "R4"
  ---
  >     "R2"
  [1]
  $ rcvrchar config show --file "$DATA/RcvrChar.dat" --model T3877A --options 080 | diff a.json -
  2,3c2,3
  <   "model": "T3872A",
  <   "token": "T3872",
  ---
  >   "model": "T3877A",
  >   "token": "T3877",
  5d4
  <     "010",
  12,14c11,21
  <     "MAXBAND": 6.0,
  <     "MAXMEASUREDFREQUENCY": 27000000000.0,
  <     "MINBAND": 2.0,
  ---
  >     "LFECUTOFFTESTIFBW": 300.0,
  >     "LFEMAXBAND": 2.0,
  >     "LFEMINBAND": 0.0,
  >     "LFETESTIFBW": 100.0,
  >     "LFETESTIFBWCUTOFFBAND": 0.0,
  >     "LFETESTSTOPPOWER": -6.0,
  >     "LFE_RCHANNELPWR_TSTMX": -6.0,
  >     "LFE_RCHANNEL_MINBAND": 0.0,
  >     "MAXBAND": 5.0,
  >     "MAXMEASUREDFREQUENCY": 68000000000.0,
  >     "MINBAND": 1.0,
  22,23c29
  <     "RCHANNEL_BANDBREAK": 5.0,
  <     "RCHANNEL_MINBAND": 2.0,
  ---
  >     "RCHANNEL_MINBAND": 1.0,
  36,38c42
  <     "Port 2",
  <     "Port 3",
  <     "Port 4"
  ---
  >     "Port 2"
  42,44c46
  <     "Port 2": "R2",
  <     "Port 3": "R3",
  <     "Port 4": "R4"
  ---
  >     "Port 2": "R2"
  50c52
  <       "path": "IFSIGPATHALL,WBF/Port1RefMxr,Internal/R1 Wideband Opt 080",
  ---
  >       "path": "IFSIGPATHALL,WBF/R1 Wideband",
  52c54
  <       "verification": "R1 Verify",
  ---
  >       "verification": "None Set",
  101,203c103
  <       "path": "IFSIGPATHALL,WBF/Port2RefMxr,Internal/R2 Wideband Opt 080",
  <       "copy_from": "None",
  <       "verification": "R2 Verify",
  <       "subs": [
  <         {
  <           "name": "Connection Check",
  <           "position": 1,
  <           "ifbw": 1000,
  <           "points": 1,
  <           "tolerance": 5.0
  <         },
  <         {
  <           "name": "Narrowband Check",
  <           "position": 2,
  <           "ifbw": 1000,
  <           "points": 1,
  <           "tolerance": 2.0
  <         },
  <         {
  <           "name": "Power Ladder",
  <           "position": 3,
  <           "ifbw": 1000,
  <           "points": 114,
  <           "tolerance": 0.05
  <         },
  <         {
  <           "name": "Ratio Check",
  <           "position": 4,
  <           "ifbw": 1000,
  <           "points": 114,
  <           "tolerance": 0.1
  <         },
  <         {
  <           "name": "Delay Line",
  <           "position": 5,
  <           "ifbw": 1000,
  <           "points": 51,
  <           "tolerance": 0.05
  <         },
  <         {
  <           "name": "Delay Line",
  <           "position": 6,
  <           "ifbw": 1000,
  <           "points": 51,
  <           "tolerance": 0.05
  <         }
  <       ]
  <     },
  <     {
  <       "name": "R3",
  <       "port": "Port 3,R3/C,\"RCVR R3 IN\"",
  <       "path": "IFSIGPATHALL,WBF/Port3RefMxr,Internal/R3 Wideband Opt 080",
  <       "copy_from": "None",
  <       "verification": "R3 Verify",
  <       "subs": [
  <         {
  <           "name": "Connection Check",
  <           "position": 1,
  <           "ifbw": 1000,
  <           "points": 1,
  <           "tolerance": 5.0
  <         },
  <         {
  <           "name": "Narrowband Check",
  <           "position": 2,
  <           "ifbw": 1000,
  <           "points": 1,
  <           "tolerance": 2.0
  <         },
  <         {
  <           "name": "Power Ladder",
  <           "position": 3,
  <           "ifbw": 1000,
  <           "points": 114,
  <           "tolerance": 0.05
  <         },
  <         {
  <           "name": "Ratio Check",
  <           "position": 4,
  <           "ifbw": 1000,
  <           "points": 114,
  <           "tolerance": 0.1
  <         },
  <         {
  <           "name": "Delay Line",
  <           "position": 5,
  <           "ifbw": 1000,
  <           "points": 51,
  <           "tolerance": 0.05
  <         },
  <         {
  <           "name": "Delay Line",
  <           "position": 6,
  <           "ifbw": 1000,
  <           "points": 51,
  <           "tolerance": 0.05
  <         }
  <       ]
  <     },
  <     {
  <       "name": "R4",
  <       "port": "Port 4,R4/D,\"RCVR R4 IN\"",
  <       "path": "IFSIGPATHALL,WBF/Port4RefMxr,Internal/R4 Wideband Opt 080",
  ---
  >       "path": "IFSIGPATHALL,WBF/R2 Wideband",
  205c105
  <       "verification": "R4 Verify",
  ---
  >       "verification": "None Set",
  254c154
  <       "path": "IFSIGPATHALL,WBF/A Wideband Opt 080",
  ---
  >       "path": "IFSIGPATHALL,WBF/A Wideband",
  298c198
  <       "path": "IFSIGPATHALL,WBF/B Wideband Opt 080",
  ---
  >       "path": "IFSIGPATHALL,WBF/B Wideband",
  340,344c240,244
  <       "name": "C",
  <       "port": "Port 3,C/R3,\"RCVR C IN\"",
  <       "path": "IFSIGPATHALL,WBF/C Wideband Opt 080",
  <       "copy_from": "None",
  <       "verification": "None Set",
  ---
  >       "name": "R1 LOW FREQUENCY EXTENSION",
  >       "port": "Port 1,R1/A,\"RCVR R1 IN\",LowFreqExt",
  >       "path": "IFSIGPATHALL,NBF/R1 Low Frequency",
  >       "copy_from": "R1",
  >       "verification": "R1 LFE Verify",
  373,379d272
  <         },
  <         {
  <           "name": "Power Ladder",
  <           "position": 7,
  <           "ifbw": 1000,
  <           "points": 114,
  <           "tolerance": 0.05
  384,388c277,281
  <       "name": "D",
  <       "port": "Port 4,D/R4,\"RCVR D IN\"",
  <       "path": "IFSIGPATHALL,WBF/D Wideband Opt 080",
  <       "copy_from": "None",
  <       "verification": "None Set",
  ---
  >       "name": "R2 LOW FREQUENCY EXTENSION",
  >       "port": "Port 2,R2/B,\"RCVR R2 IN\",LowFreqExt",
  >       "path": "IFSIGPATHALL,NBF/R2 Low Frequency",
  >       "copy_from": "R2",
  >       "verification": "R2 LFE Verify",
  417,423d309
  <         },
  <         {
  <           "name": "Power Ladder",
  <           "position": 7,
  <           "ifbw": 1000,
  <           "points": 114,
  <           "tolerance": 0.05
  446c332
  <       "stop": 2500000000.0,
  ---
  >       "stop": 4500000000.0,
  448c334
  <       "power_limit": 10.0
  ---
  >       "power_limit": 8.0
  452,453c338,339
  <       "start": 2600000000.0,
  <       "stop": 6600000000.0,
  ---
  >       "start": 5000000000.0,
  >       "stop": 25000000000.0,
  455c341
  <       "power_limit": 8.0
  ---
  >       "power_limit": 5.0
  459,460c345,346
  <       "start": 6800000000.0,
  <       "stop": 12800000000.0,
  ---
  >       "start": 26000000000.0,
  >       "stop": 46000000000.0,
  462c348
  <       "power_limit": 5.0
  ---
  >       "power_limit": 3.0
  466,467c352,353
  <       "start": 13000000000.0,
  <       "stop": 19000000000.0,
  ---
  >       "start": 47000000000.0,
  >       "stop": 67000000000.0,
  469c355,364
  <       "power_limit": 5.0
  ---
  >       "power_limit": 0.0
  >     }
  >   ],
  >   "lfe_bands": [
  >     {
  >       "band": 0,
  >       "start": 100000.0,
  >       "stop": 1100000.0,
  >       "points": 11,
  >       "power_limit": 0.0
  472,476c367,378
  <       "band": 6,
  <       "start": 19250000000.0,
  <       "stop": 26500000000.0,
  <       "points": 30,
  <       "power_limit": 3.0
  ---
  >       "band": 1,
  >       "start": 1500000.0,
  >       "stop": 9500000.0,
  >       "points": 17,
  >       "power_limit": 0.0
  >     },
  >     {
  >       "band": 2,
  >       "start": 10000000.0,
  >       "stop": 50000000.0,
  >       "points": 21,
  >       "power_limit": 0.0
  479d380
  <   "lfe_bands": [],
  483,484c384,385
  <     "R3",
  <     "R4",
  ---
  >     "R1 LOW FREQUENCY EXTENSION",
  >     "R2 LOW FREQUENCY EXTENSION",
  486,488c387
  <     "B",
  <     "C",
  <     "D"
  ---
  >     "B"
  491,498c390,395
  <     "A": -8.0,
  <     "B": -8.0,
  <     "C": -8.0,
  <     "D": -8.0,
  <     "R1": -12.0,
  <     "R2": -12.0,
  <     "R3": -12.0,
  <     "R4": -12.0
  ---
  >     "A": -5.0,
  >     "B": -5.0,
  >     "R1": -10.0,
  >     "R1 LOW FREQUENCY EXTENSION": -10.0,
  >     "R2": -10.0,
  >     "R2 LOW FREQUENCY EXTENSION": -10.0
  513,514c410,411
  <     "R3",
  <     "R4",
  ---
  >     "R1 LOW FREQUENCY EXTENSION",
  >     "R2 LOW FREQUENCY EXTENSION",
  516,518c413
  <     "B",
  <     "C",
  <     "D"
  ---
  >     "B"
  522,524c417
  <     "R2",
  <     "R3",
  <     "R4"
  ---
  >     "R2"
  [1]
  $ rcvrchar config show --file "$DATA/RcvrChar.dat" --model T3872A --options 'No Options' | diff a.json -
  5,6c5
  <     "010",
  <     "080"
  ---
  >     "No Options"
  50c49
  <       "path": "IFSIGPATHALL,WBF/Port1RefMxr,Internal/R1 Wideband Opt 080",
  ---
  >       "path": "IFSIGPATHALL,WBF/R1 Wideband",
  101c100
  <       "path": "IFSIGPATHALL,WBF/Port2RefMxr,Internal/R2 Wideband Opt 080",
  ---
  >       "path": "IFSIGPATHALL,WBF/R2 Wideband",
  152c151
  <       "path": "IFSIGPATHALL,WBF/Port3RefMxr,Internal/R3 Wideband Opt 080",
  ---
  >       "path": "IFSIGPATHALL,WBF/R3 Wideband",
  203c202
  <       "path": "IFSIGPATHALL,WBF/Port4RefMxr,Internal/R4 Wideband Opt 080",
  ---
  >       "path": "IFSIGPATHALL,WBF/R4 Wideband",
  254c253
  <       "path": "IFSIGPATHALL,WBF/A Wideband Opt 080",
  ---
  >       "path": "IFSIGPATHALL,WBF/A Wideband",
  298c297
  <       "path": "IFSIGPATHALL,WBF/B Wideband Opt 080",
  ---
  >       "path": "IFSIGPATHALL,WBF/B Wideband",
  342c341
  <       "path": "IFSIGPATHALL,WBF/C Wideband Opt 080",
  ---
  >       "path": "IFSIGPATHALL,WBF/C Wideband",
  386c385
  <       "path": "IFSIGPATHALL,WBF/D Wideband Opt 080",
  ---
  >       "path": "IFSIGPATHALL,WBF/D Wideband",
  491,498c490,495
  <     "A": -8.0,
  <     "B": -8.0,
  <     "C": -8.0,
  <     "D": -8.0,
  <     "R1": -12.0,
  <     "R2": -12.0,
  <     "R3": -12.0,
  <     "R4": -12.0
  ---
  >     "A": -5.0,
  >     "B": -5.0,
  >     "R1": -10.0,
  >     "R2": -10.0,
  >     "R3": -10.0,
  >     "R4": -10.0
  [1]

The file defaults to the one in the working folder, and the options to none.

  $ cp "$DATA/RcvrChar.dat" . && rcvrchar config show --model T3871B | diff a.json -
  2,3c2,3
  <   "model": "T3872A",
  <   "token": "T3872",
  ---
  >   "model": "T3871B",
  >   "token": "T3871",
  5,6c5
  <     "010",
  <     "080"
  ---
  >     "No Options"
  10,14c9,13
  <     "EXTERNALR1": 0.0,
  <     "IFBWONOFF": 1.0,
  <     "MAXBAND": 6.0,
  <     "MAXMEASUREDFREQUENCY": 27000000000.0,
  <     "MINBAND": 2.0,
  ---
  >     "EXTERNALR1": 1.0,
  >     "IFBWONOFF": 0.0,
  >     "MAXBAND": 3.0,
  >     "MAXMEASUREDFREQUENCY": 14000000000.0,
  >     "MINBAND": 1.0,
  16,19c15,18
  <     "PNTSPERBAND": 21.0,
  <     "RCHANNELATTEN": 0.0,
  <     "RCHANNELPWR_TSTMIN": -30.0,
  <     "RCHANNELPWR_TSTMX": 0.0,
  ---
  >     "PNTSPERBAND": 11.0,
  >     "RCHANNELATTEN": 10.0,
  >     "RCHANNELPWR_TSTMIN": -20.0,
  >     "RCHANNELPWR_TSTMX": 10.0,
  22,23c21
  <     "RCHANNEL_BANDBREAK": 5.0,
  <     "RCHANNEL_MINBAND": 2.0,
  ---
  >     "RCHANNEL_MINBAND": 1.0,
  36,38c34
  <     "Port 2",
  <     "Port 3",
  <     "Port 4"
  ---
  >     "Port 2"
  40,45c36
  <   "port_assignments": {
  <     "Port 1": "R1",
  <     "Port 2": "R2",
  <     "Port 3": "R3",
  <     "Port 4": "R4"
  <   },
  ---
  >   "port_assignments": {},
  50c41
  <       "path": "IFSIGPATHALL,WBF/Port1RefMxr,Internal/R1 Wideband Opt 080",
  ---
  >       "path": "IFSIGPATHALL,WBF/R1 Direct",
  52c43
  <       "verification": "R1 Verify",
  ---
  >       "verification": "None Set",
  101,152c92
  <       "path": "IFSIGPATHALL,WBF/Port2RefMxr,Internal/R2 Wideband Opt 080",
  <       "copy_from": "None",
  <       "verification": "R2 Verify",
  <       "subs": [
  <         {
  <           "name": "Connection Check",
  <           "position": 1,
  <           "ifbw": 1000,
  <           "points": 1,
  <           "tolerance": 5.0
  <         },
  <         {
  <           "name": "Narrowband Check",
  <           "position": 2,
  <           "ifbw": 1000,
  <           "points": 1,
  <           "tolerance": 2.0
  <         },
  <         {
  <           "name": "Power Ladder",
  <           "position": 3,
  <           "ifbw": 1000,
  <           "points": 114,
  <           "tolerance": 0.05
  <         },
  <         {
  <           "name": "Ratio Check",
  <           "position": 4,
  <           "ifbw": 1000,
  <           "points": 114,
  <           "tolerance": 0.1
  <         },
  <         {
  <           "name": "Delay Line",
  <           "position": 5,
  <           "ifbw": 1000,
  <           "points": 51,
  <           "tolerance": 0.05
  <         },
  <         {
  <           "name": "Delay Line",
  <           "position": 6,
  <           "ifbw": 1000,
  <           "points": 51,
  <           "tolerance": 0.05
  <         }
  <       ]
  <     },
  <     {
  <       "name": "R3",
  <       "port": "Port 3,R3/C,\"RCVR R3 IN\"",
  <       "path": "IFSIGPATHALL,WBF/Port3RefMxr,Internal/R3 Wideband Opt 080",
  ---
  >       "path": "IFSIGPATHALL,WBF/R2 Direct",
  154,205c94
  <       "verification": "R3 Verify",
  <       "subs": [
  <         {
  <           "name": "Connection Check",
  <           "position": 1,
  <           "ifbw": 1000,
  <           "points": 1,
  <           "tolerance": 5.0
  <         },
  <         {
  <           "name": "Narrowband Check",
  <           "position": 2,
  <           "ifbw": 1000,
  <           "points": 1,
  <           "tolerance": 2.0
  <         },
  <         {
  <           "name": "Power Ladder",
  <           "position": 3,
  <           "ifbw": 1000,
  <           "points": 114,
  <           "tolerance": 0.05
  <         },
  <         {
  <           "name": "Ratio Check",
  <           "position": 4,
  <           "ifbw": 1000,
  <           "points": 114,
  <           "tolerance": 0.1
  <         },
  <         {
  <           "name": "Delay Line",
  <           "position": 5,
  <           "ifbw": 1000,
  <           "points": 51,
  <           "tolerance": 0.05
  <         },
  <         {
  <           "name": "Delay Line",
  <           "position": 6,
  <           "ifbw": 1000,
  <           "points": 51,
  <           "tolerance": 0.05
  <         }
  <       ]
  <     },
  <     {
  <       "name": "R4",
  <       "port": "Port 4,R4/D,\"RCVR R4 IN\"",
  <       "path": "IFSIGPATHALL,WBF/Port4RefMxr,Internal/R4 Wideband Opt 080",
  <       "copy_from": "None",
  <       "verification": "R4 Verify",
  ---
  >       "verification": "None Set",
  254c143
  <       "path": "IFSIGPATHALL,WBF/A Wideband Opt 080",
  ---
  >       "path": "IFSIGPATHALL,WBF/A Direct",
  298,386c187
  <       "path": "IFSIGPATHALL,WBF/B Wideband Opt 080",
  <       "copy_from": "None",
  <       "verification": "None Set",
  <       "subs": [
  <         {
  <           "name": "Connection Check",
  <           "position": 1,
  <           "ifbw": 1000,
  <           "points": 1,
  <           "tolerance": 5.0
  <         },
  <         {
  <           "name": "Narrowband Check",
  <           "position": 2,
  <           "ifbw": 1000,
  <           "points": 1,
  <           "tolerance": 2.0
  <         },
  <         {
  <           "name": "Power Ladder",
  <           "position": 3,
  <           "ifbw": 1000,
  <           "points": 114,
  <           "tolerance": 0.05
  <         },
  <         {
  <           "name": "Ratio Check",
  <           "position": 4,
  <           "ifbw": 1000,
  <           "points": 114,
  <           "tolerance": 0.1
  <         },
  <         {
  <           "name": "Power Ladder",
  <           "position": 7,
  <           "ifbw": 1000,
  <           "points": 114,
  <           "tolerance": 0.05
  <         }
  <       ]
  <     },
  <     {
  <       "name": "C",
  <       "port": "Port 3,C/R3,\"RCVR C IN\"",
  <       "path": "IFSIGPATHALL,WBF/C Wideband Opt 080",
  <       "copy_from": "None",
  <       "verification": "None Set",
  <       "subs": [
  <         {
  <           "name": "Connection Check",
  <           "position": 1,
  <           "ifbw": 1000,
  <           "points": 1,
  <           "tolerance": 5.0
  <         },
  <         {
  <           "name": "Narrowband Check",
  <           "position": 2,
  <           "ifbw": 1000,
  <           "points": 1,
  <           "tolerance": 2.0
  <         },
  <         {
  <           "name": "Power Ladder",
  <           "position": 3,
  <           "ifbw": 1000,
  <           "points": 114,
  <           "tolerance": 0.05
  <         },
  <         {
  <           "name": "Ratio Check",
  <           "position": 4,
  <           "ifbw": 1000,
  <           "points": 114,
  <           "tolerance": 0.1
  <         },
  <         {
  <           "name": "Power Ladder",
  <           "position": 7,
  <           "ifbw": 1000,
  <           "points": 114,
  <           "tolerance": 0.05
  <         }
  <       ]
  <     },
  <     {
  <       "name": "D",
  <       "port": "Port 4,D/R4,\"RCVR D IN\"",
  <       "path": "IFSIGPATHALL,WBF/D Wideband Opt 080",
  ---
  >       "path": "IFSIGPATHALL,WBF/B Direct",
  434c235
  <       "power_limit": 10.0
  ---
  >       "power_limit": 30.0
  438,439c239,240
  <       "start": 70000000.0,
  <       "stop": 470000000.0,
  ---
  >       "start": 100000000.0,
  >       "stop": 2600000000.0,
  441c242
  <       "power_limit": 10.0
  ---
  >       "power_limit": 30.0
  445,448c246,249
  <       "start": 500000000.0,
  <       "stop": 2500000000.0,
  <       "points": 21,
  <       "power_limit": 10.0
  ---
  >       "start": 3000000000.0,
  >       "stop": 8000000000.0,
  >       "points": 11,
  >       "power_limit": 30.0
  452,476c253,256
  <       "start": 2600000000.0,
  <       "stop": 6600000000.0,
  <       "points": 21,
  <       "power_limit": 8.0
  <     },
  <     {
  <       "band": 4,
  <       "start": 6800000000.0,
  <       "stop": 12800000000.0,
  <       "points": 21,
  <       "power_limit": 5.0
  <     },
  <     {
  <       "band": 5,
  <       "start": 13000000000.0,
  <       "stop": 19000000000.0,
  <       "points": 21,
  <       "power_limit": 5.0
  <     },
  <     {
  <       "band": 6,
  <       "start": 19250000000.0,
  <       "stop": 26500000000.0,
  <       "points": 30,
  <       "power_limit": 3.0
  ---
  >       "start": 8500000000.0,
  >       "stop": 13500000000.0,
  >       "points": 11,
  >       "power_limit": 30.0
  480,489c260
  <   "order": [
  <     "R1",
  <     "R2",
  <     "R3",
  <     "R4",
  <     "A",
  <     "B",
  <     "C",
  <     "D"
  <   ],
  ---
  >   "order": [],
  491,498c262,265
  <     "A": -8.0,
  <     "B": -8.0,
  <     "C": -8.0,
  <     "D": -8.0,
  <     "R1": -12.0,
  <     "R2": -12.0,
  <     "R3": -12.0,
  <     "R4": -12.0
  ---
  >     "A": -5.0,
  >     "B": -5.0,
  >     "R1": -10.0,
  >     "R2": -10.0
  504,507d270
  <     },
  <     "S2": {
  <       "min": -35.0,
  <       "max": 20.0
  513,514d275
  <     "R3",
  <     "R4",
  516,524c277
  <     "B",
  <     "C",
  <     "D"
  <   ],
  <   "prerequisites": [
  <     "R1",
  <     "R2",
  <     "R3",
  <     "R4"
  ---
  >     "B"
  526c279,280
  <   "port_search": true
  ---
  >   "prerequisites": [],
  >   "port_search": false
  [1]

A preset power beyond what a float holds, either way, is infinite and has no JSON number:
it shows as null.

  $ sed 's/^,R1,-10,-12/,R1,-10,1e39/; s/^,R2,-10,-12/,R2,-10,-1e39/; s/^,R3,-10,-12/,R3,-10,-3.4e38/' "$DATA/RcvrChar.dat" > big.dat &&
  > rcvrchar config show --file big.dat --model T3872A --options 010,080 | diff a.json -
  495,497c495,497
  <     "R1": -12.0,
  <     "R2": -12.0,
  <     "R3": -12.0,
  ---
  >     "R1": null,
  >     "R2": null,
  >     "R3": -3.4e+38,
  [1]
