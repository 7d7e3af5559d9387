#!/bin/bash
# Installs the build under a throwaway prefix (cmake --install --prefix) and checks one
# part of what a user gets there:
#   installed-tree.sh BUILD_DIR man         every page renders without a warning and has
#                                           the sections a manual page has
#   installed-tree.sh BUILD_DIR systemd     the units pass systemd-analyze verify, with the
#                                           VXI-11 drop-in too; the Avahi file is well formed
#   installed-tree.sh BUILD_DIR completion  bash completes commands, options and values
set -eu
build=$1
part=$2
unset RCVRCHAR_ANALYZER RCVRCHAR_WORKDIR
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" > "$tmp/install.log"
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

case $part in
man)
    pages=0
    for page in "$prefix"/share/man/man1/*.1.gz; do
        pages=$((pages + 1))
        name=$(basename "$page" .1.gz)
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 > "$tmp/page.txt")
        [ -z "$warnings" ] || fail "$name: man --warnings: $warnings"
        for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES EXAMPLES; do
            grep -q "^$section\$" "$tmp/page.txt" || fail "$name has no $section section"
        done
    done
    # Every command, including ones added later, has its page.
    for command in $("$prefix/bin/rcvrchar" --help | sed -n '/^Subcommands:/,$p' |
                     awk '/^  [a-z]/ { print $1 }'); do
        [ -f "$prefix/share/man/man1/rcvrchar-$command.1.gz" ] ||
            fail "rcvrchar $command has no manual page"
    done
    # The usage status the pages promise is the one both programs give.
    for program in rcvrchar rcvrchar-gui; do
        zgrep -q '^\\fB64\\fR$' "$prefix/share/man/man1/$program.1.gz" ||
            fail "$program.1 does not document exit status 64"
        status=0
        QT_QPA_PLATFORM=offscreen "$prefix/bin/$program" --no-such-option > /dev/null 2>&1 || status=$?
        [ "$status" = 64 ] || fail "$program --no-such-option exited $status, not 64"
    done
    [ "$pages" -ge 3 ] || fail "only $pages manual pages installed"
    ;;
systemd)
    units=$tmp/units
    mkdir -p "$units/rcvrchar-serve@lab.service.d"
    cp "$prefix"/lib/systemd/system/*.service "$units/"
    cp "$prefix/share/rcvrchar/systemd/vxi11.conf" "$units/rcvrchar-serve@lab.service.d/"
    grep -q "^ExecStart=$prefix/bin/rcvrchar serve " "$units/rcvrchar-serve@.service" ||
        fail "the template does not run the installed rcvrchar"
    for unit in "$units/rcvrchar-serve.service" "$units/rcvrchar-serve@.service" \
                rcvrchar-serve@lab.service; do
        # verify reports a bad line on stderr and still exits 0.
        out=$(MANPATH="$prefix/share/man" SYSTEMD_UNIT_PATH="$units:" \
              systemd-analyze verify "$unit" 2>&1) || fail "verify $unit failed: $out"
        [ -z "$out" ] || fail "verify $unit: $out"
    done
    /usr/bin/python3 - "$prefix/share/rcvrchar/avahi/rcvrchar-serve.service" <<'PY' ||
import sys, xml.etree.ElementTree as tree
types = sorted(s.findtext("type") for s in tree.parse(sys.argv[1]).getroot().iter("service"))
sys.exit(0 if types == ["_lxi._tcp", "_scpi-raw._tcp"] else "announced: %s" % types)
PY
        fail "the Avahi service file"
    ;;
completion)
    set +e  # bash-completion's functions end on failed tests
    # shellcheck disable=SC1091
    . /usr/share/bash-completion/bash_completion
    . "$prefix/share/bash-completion/completions/rcvrchar"
    . "$prefix/share/bash-completion/completions/rcvrchar-gui"
    PATH=$prefix/bin:$PATH
    cd "$tmp" && touch measured.csv work.txt && mkdir work.d
    # expect WORDS LINE...: the words bash splits the line into (':' splits words).
    expect() {
        local want=$1 line=$2
        shift 2
        COMP_WORDS=("$@")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        COMP_LINE=$line
        COMP_POINT=${#line}
        COMPREPLY=()
        local function=_${COMP_WORDS[0]//-/_}
        "$function"
        local got="${COMPREPLY[*]}"
        [ "$got" = "$want" ] || fail "completing '$line': got '$got', want '$want'"
    }
    expect "serve" "rcvrchar se" rcvrchar se
    expect "--port --portmapper-port" "rcvrchar serve --po" rcvrchar serve --po
    expect "show" "rcvrchar config " rcvrchar config ""
    expect "--model" "rcvrchar config show --mo" rcvrchar config show --mo
    expect "virtual real" "rcvrchar export --clock " rcvrchar export --clock ""
    expect "R1 R2 R3 R4 A B C D" "rcvrchar restore b1 --receiver " rcvrchar restore b1 --receiver ""
    # Completing works in the user's own shell: it leaves the user's variables alone.
    f=mine data=mine scenarios=mine path=mine i=mine cur=mine
    expect "default" "rcvrchar --analyzer sim:def" rcvrchar --analyzer sim : def
    [ "$f $data $scenarios $path $i $cur" = "mine mine mine mine mine mine" ] ||
        fail "completing changed the shell's variables: $f $data $scenarios $path $i $cur"
    expect "measured.csv" "rcvrchar reprocess --csv me" rcvrchar reprocess --csv me
    expect "power phase" "rcvrchar-gui plot --view " rcvrchar-gui plot --view ""
    expect "" "rcvrchar plot --width " rcvrchar plot --width ""
    expect "work.d" "rcvrchar --workdir wo" rcvrchar --workdir wo
    ;;
*)
    echo "installed-tree.sh: unknown part '$part'" >&2
    exit 2
    ;;
esac
[ "$failures" -eq 0 ] || exit 1
echo "installed tree: $part checked"
