#!/bin/bash
# Builds the Debian packages from the build (as `make package` does), has lintian judge them,
# unpacks them with dpkg-deb -x into a throwaway folder and runs what they hold there, as an
# engineer would after installing them: --version, config show on the shipped sample, a short
# scripted characterization against a shipped scenario and a chart through rcvrchar-gui.
#   deb-packages.sh BUILD_DIR VERSION
set -eu
build=$(cd "$1" && pwd)
version=$2
unset RCVRCHAR_ANALYZER RCVRCHAR_WORKDIR
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

(cd "$build" && cpack -G DEB --config CPackConfig.cmake -B "$tmp/debs" > "$tmp/cpack.log") ||
    { cat "$tmp/cpack.log" >&2; exit 1; }
cli=$tmp/debs/rcvrchar_${version}_amd64.deb
gui=$tmp/debs/rcvrchar-gui_${version}_amd64.deb
[ -f "$cli" ] && [ -f "$gui" ] || { ls "$tmp/debs" >&2; fail "the two packages were not built"; exit 1; }

lintian --allow-root "$cli" "$gui" > "$tmp/lintian.txt" 2>&1 || true
if grep -q '^E: ' "$tmp/lintian.txt"; then
    fail "lintian reports errors"
fi
cat "$tmp/lintian.txt"
dpkg-deb -f "$gui" Depends | grep -q "^rcvrchar (= $version)" || fail "rcvrchar-gui does not depend on rcvrchar"
dpkg-deb -f "$cli" Depends | grep -qi qt && fail "rcvrchar depends on Qt"

# Without rcvrchar-gui, --gui and plot say which package to install.
dpkg-deb -x "$cli" "$tmp/headless"
out=$(PATH="$tmp/headless/usr/bin" "$tmp/headless/usr/bin/rcvrchar" --gui --workdir "$tmp" 2>&1) &&
    fail "--gui without rcvrchar-gui succeeded"
[[ $out == *"install the package rcvrchar-gui"* ]] || fail "--gui without rcvrchar-gui: $out"

root=$tmp/root
dpkg-deb -x "$cli" "$root"
dpkg-deb -x "$gui" "$root"
rcvrchar=$root/usr/bin/rcvrchar
out=$("$rcvrchar" --version) || fail "--version"
[[ $out == "rcvrchar $version"* && $out == *"CLI11"* ]] || fail "--version printed: $out"

# With it, --gui runs the unpacked rcvrchar-gui, which finds no display here.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$root/usr/bin" "$rcvrchar" --gui \
      --workdir "$tmp" 2>&1) && fail "--gui without a display succeeded"
[[ $out == *"rcvrchar --gui: no display"* ]] || fail "--gui through rcvrchar-gui: $out"

out=$("$rcvrchar" config show --file "$root/usr/share/rcvrchar/RcvrChar.dat" --model T3872A \
      --options 010,080) || fail "config show on the shipped sample"
[[ $out == *'"model": "T3872A"'* ]] || fail "config show printed: ${out:0:200}"

work=$tmp/work
mkdir "$work"
cp "$root/usr/share/rcvrchar/RcvrChar.dat" "$work/"
printf 'clear\nselect R1\nrun\nwait\n' |
    "$rcvrchar" --workdir "$work" --analyzer sim:default --yes > "$tmp/run.txt" 2>&1 ||
    { cat "$tmp/run.txt" >&2; fail "the scripted characterization"; }
[ -s "$work/rcvrCharRaw_R1.txt" ] || { ls "$work" >&2; fail "the run wrote no raw result file"; }

QT_QPA_PLATFORM=offscreen "$rcvrchar" plot "$work/rcvrCharRaw_R1.txt" -o "$tmp/R1.svg" \
    > "$tmp/plot.txt" 2>&1 || { cat "$tmp/plot.txt" >&2; fail "plot through rcvrchar-gui"; }
grep -q "<svg" "$tmp/R1.svg" 2>/dev/null || fail "plot wrote no SVG"

[ "$failures" -eq 0 ] || exit 1
echo "packages built, judged by lintian and run unpacked"
