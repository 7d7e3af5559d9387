The manual pages' generator: a page source without a NAME section takes the command's own
description as its NAME line (lower case, without the full stop), a bullet without " :: "
is a plain list item, and code left open at the end of a line is closed there. It refuses
a wrong number of arguments and says which file it could not write.

  $ rc_docgen "$DATA/../docs/man"
  ! usage: rc_docgen MAN_SOURCES_DIR OUTPUT_DIR
  [2]
  $ cp -r "$DATA/../docs/man" m && for f in m/rcvrchar.md m/rcvrchar-config.md; do
  >   awk '/^## NAME/ { skip = 2 } skip > 0 { skip--; next } { print }' $f > t && mv t $f
  > done && printf '\n## NOTES\n- a plain item with `open code\n' >> m/rcvrchar-gui.md && rc_docgen m out &&
  > grep -h -A1 '^.SH NAME' out/man1/rcvrchar.1 out/man1/rcvrchar-config.1 && grep -A3 '^.SH NOTES' out/man1/rcvrchar-gui.1
  .SH NAME
  rcvrchar \- receiver characterization dialog
  --
  .SH NAME
  rcvrchar-config \- inspect the configuration file
  .SH NOTES
  .IP \(bu 2
  a plain item with \fBopen code\fR
  .SH SEE ALSO
  $ : > file && rc_docgen m file
  ! rc_docgen: filesystem error: cannot create directories: Not a directory [file/man1]
  [1]
  $ mkdir -p out2/man1/rcvrchar.1 && rc_docgen m out2
  ! rc_docgen: cannot write out2/man1/rcvrchar.1
  [1]

Indented lines are one literal block until the text goes on, a leading dot is escaped so
troff does not take it for a request, "- NAME :: TEXT" is a tagged item whose next lines
indented by two go on with it, and a literal block left open at the end is closed.

  $ printf '\n## NOTES\nRun it:\n    rcvrchar run \\\n      --x\n    .hidden\nthen --see `-v`\n- --a :: does -a\n  and more\n- just\n\n    last\n' >> m/rcvrchar-plot.md &&
  > rc_docgen m out3 && sed -n '/^.SH EXAMPLES/,/^.SH SEE/p' out3/man1/rcvrchar-gui.1 out3/man1/rcvrchar-plot.1
  .SH EXAMPLES
  .PP
  .RS 4
  .nf
  rcvrchar-gui \-\-workdir run \-\-analyzer sim:default
  rcvrchar-gui plot run/rcvrCharRaw_A.txt -o A.png
  .fi
  .RE
  .SH NOTES
  .IP \(bu 2
  a plain item with \fBopen code\fR
  .SH SEE ALSO
  .SH EXAMPLES
  .PP
  .RS 4
  .nf
  rcvrchar plot run/rcvrCharRaw_A.txt -o A-power.png
  rcvrchar plot run/RcvrChar_A_Exported.txt -o A-phase.svg \-\-view phase \-\-width 1200
  .fi
  .RE
  .SH NOTES
  .PP
  Run it:
  .PP
  .RS 4
  .nf
  rcvrchar run \e
    \-\-x
  \&.hidden
  .fi
  .RE
  .PP
  then \-\-see \fB\-v\fR
  .TP
  \fB\-\-a\fR
  does -a
  and more
  .IP \(bu 2
  just
  .PP
  .RS 4
  .nf
  last
  .fi
  .RE
  .SH SEE ALSO
