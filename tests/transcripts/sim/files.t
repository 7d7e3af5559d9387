Files go into folders of the analyzer's C: drive and come back as definite-length blocks,
bytes as written; names may use either slash, with or without the drive.

  $ MMEM:MDIR "C:\Cal"
  $ MMEM:TRAN "C:\Cal\data.bin",#222line 1;"quoted",#0 end
  $ MMEM:TRAN? "C:\Cal\data.bin"
  #222line 1;"quoted",#0 end
  $ MMEMory:TRANsfer? "c:/Cal/data.bin"
  #222line 1;"quoted",#0 end
  $ MMEM:TRAN? "Cal\data.bin"
  #222line 1;"quoted",#0 end
  $ MMEMory:TRANsfer "Cal/./empty.txt",#10
  $ MMEM:TRAN? "C:\Cal\empty.txt"
  #10
  $ MMEM:TRAN "C:\Cal\data.bin",#13new
  $ MMEM:TRAN? "C:\Cal\data.bin"
  #13new
  $ MMEMory:MDIRectory "C:/Cal/Sub"
  $ MMEM:TRAN "C:\Cal\Sub\x.txt",#11x;:MMEM:TRAN? "C:\Cal\Sub\x.txt"
  #11x
  $ SYST:ERR?
  0,"No error"

The catalog of a folder that is not there, or of a file, is refused. (A folder's catalog
tells the drive's free bytes and each file's date, which differ from run to run, so none is
shown here.)

  $ MMEM:CAT? "C:\Missing"
  $ SYST:ERR?
  -256,"File name not found; ""C:\Missing"" is not a folder"
  $ MMEMory:CATalog? "C:\Cal\data.bin"
  $ SYST:ERR?
  -256,"File name not found; ""C:\Cal\data.bin"" is not a folder"

A name outside the drive, on another drive, through a link or with a control character in
it is refused before anything is read or written; so is a file in a folder that is not
there, a folder in place of a file, and a file that is not there.

  $ MMEM:TRAN "..\outside.txt",#13abc
  $ SYST:ERR?
  -256,"File name not found; ""..\outside.txt"" leaves the analyzer's drive"
  $ MMEM:TRAN "C:\Cal\..\..\outside.txt",#13abc
  $ SYST:ERR?
  -256,"File name not found; ""C:\Cal\..\..\outside.txt"" leaves the analyzer's drive"
  $ MMEM:TRAN "/tmp/outside.txt",#13abc
  $ SYST:ERR?
  -256,"File name not found; ""/tmp/outside.txt"" is not a path on the analyzer's drive (C:\...)"
  $ MMEM:TRAN "\Cal\x.txt",#13abc
  $ SYST:ERR?
  -256,"File name not found; ""\Cal\x.txt"" is not a path on the analyzer's drive (C:\...)"
  $ MMEM:TRAN "D:\outside.txt",#13abc
  $ SYST:ERR?
  -256,"File name not found; ""D:\outside.txt"" is on a drive the analyzer does not have"
  $ MMEM:TRAN "C:\Cal\x:y.bin",#13abc
  $ SYST:ERR?
  -256,"File name not found; ""C:\Cal\x:y.bin"" leaves the analyzer's drive"
  $ MMEM:TRAN "C:\Cal\tab	here.bin",#13abc
  $ SYST:ERR?
  -256,"File name not found; ""C:\Cal\tab	here.bin"" holds a control character"
  $ MMEM:TRAN "C:\Missing\x.bin",#13abc
  $ SYST:ERR?
  -256,"File name not found; ""C:\Missing\x.bin"" is in a folder that does not exist"
  $ MMEM:TRAN "C:\Cal",#13abc
  $ SYST:ERR?
  -256,"File name not found; ""C:\Cal"" is a folder"
  $ MMEM:TRAN? "C:\Cal\nothing.bin"
  $ SYST:ERR?
  -256,"File name not found; ""C:\Cal\nothing.bin"" does not exist"
  $ MMEM:TRAN? "C:\Cal"
  $ SYST:ERR?
  -256,"File name not found; ""C:\Cal"" does not exist"
  $ MMEM:TRAN? "D:\Cal\data.bin"
  $ SYST:ERR?
  -256,"File name not found; ""D:\Cal\data.bin"" is on a drive the analyzer does not have"
  $ MMEM:TRAN? "C:\Cal\..\..\flash"
  $ SYST:ERR?
  -256,"File name not found; ""C:\Cal\..\..\flash"" leaves the analyzer's drive"
  $ MMEM:CAT? "C:\.."
  $ SYST:ERR?
  -256,"File name not found; ""C:\.."" leaves the analyzer's drive"

A block must be whole and of definite length: the indefinite form, a length above what a
block may hold, a block shorter than announced and a missing block are refused, and nothing
is written.

  $ MMEM:TRAN "C:\Cal\x.bin",#0abc
  $ SYST:ERR?
  -161,"Invalid block data; indefinite-length block #0 is not accepted, send a definite-length block"
  $ MMEM:TRAN "C:\Cal\x.bin",#9999999999
  $ SYST:ERR?
  -161,"Invalid block data; block announces 999999999 bytes, more than the limit of 67108864 bytes"
  $ MMEM:TRAN "C:\Cal\x.bin",#15abc
  $ SYST:ERR?
  -161,"Invalid block data; block announces 5 bytes but only 3 follow"
  $ MMEM:TRAN "C:\Cal\x.bin"
  $ SYST:ERR?
  -109,"Missing parameter"
  $ MMEM:TRAN "C:\Cal\x.bin","abc"
  $ SYST:ERR?
  -104,"Data type error; block expected"
  $ MMEM:TRAN? "C:\Cal\x.bin"
  $ SYST:ERR?
  -256,"File name not found; ""C:\Cal\x.bin"" does not exist"

Deleting removes a file, not a folder; a new folder goes only where none is and into a
folder that exists.

  $ MMEM:DEL "C:\Cal\data.bin"
  $ MMEM:TRAN? "C:\Cal\data.bin"
  $ SYST:ERR?
  -256,"File name not found; ""C:\Cal\data.bin"" does not exist"
  $ MMEMory:DELete "C:\Cal\empty.txt"
  $ MMEM:DEL "C:\Cal\data.bin"
  $ SYST:ERR?
  -256,"File name not found; ""C:\Cal\data.bin"" does not exist"
  $ MMEM:DEL "C:\Cal\Sub"
  $ SYST:ERR?
  -256,"File name not found; ""C:\Cal\Sub"" is a folder"
  $ MMEM:DEL "..\flash"
  $ SYST:ERR?
  -256,"File name not found; ""..\flash"" leaves the analyzer's drive"
  $ MMEM:MDIR "C:\Cal"
  $ SYST:ERR?
  -257,"File name error; ""C:\Cal"" exists"
  $ MMEM:MDIR "C:\"
  $ SYST:ERR?
  -257,"File name error; ""C:\"" exists"
  $ MMEM:MDIR "C:\Cal\Sub\x.txt"
  $ SYST:ERR?
  -257,"File name error; ""C:\Cal\Sub\x.txt"" exists"
  $ MMEM:MDIR "C:\Missing\Sub"
  $ SYST:ERR?
  -256,"File name not found; ""C:\Missing\Sub"" is in a folder that does not exist"
  $ MMEM:MDIR "C:\..\Top"
  $ SYST:ERR?
  -256,"File name not found; ""C:\..\Top"" leaves the analyzer's drive"
  $ MMEM:MDIR
  $ SYST:ERR?
  -109,"Missing parameter"
A name the drive can hold, but too long for the file written beside it first, is refused
as the drive's error, and nothing is left behind.
  $ MMEM:TRAN "C:\Cal\nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",#13abc
  $ SYST:ERR?
  -250,"Mass storage error; cannot write nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn"
  $ MMEM:TRAN? "C:\Cal\nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn"
  $ SYST:ERR?
  -256,"File name not found; ""C:\Cal\nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn"" does not exist"
A block whose header the message ends inside is refused, and so is a header cut short
before the next unit.
  $ MMEM:TRAN "C:\Cal\y.bin",#32
  $ SYST:ERR?
  -161,"Invalid block data; the block header is cut short"
  $ MMEM:TRAN "C:\Cal\y.bin",#32;:SYST:ERR?
  -161,"Invalid block data; the block header is cut short"
  $ MMEM:TRAN? "C:\Cal\y.bin"
  $ SYST:ERR?
  -256,"File name not found; ""C:\Cal\y.bin"" does not exist"
