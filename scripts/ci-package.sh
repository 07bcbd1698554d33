#!/usr/bin/env bash
# CI: builds the Debian package, installs it on this machine, runs the installed programs from
# /usr/bin with a fresh home, and removes the package again. A file the package forgot, or one
# the programs write beside themselves, fails here. Needs root (CI runs as root).
set -euo pipefail
cd "$(dirname "$0")/.."

make package
debs=(build/quillaby_*.deb)
[ "${#debs[@]}" -eq 1 ] || { echo "expected one package, found: ${debs[*]}" >&2; exit 1; }
dpkg-deb --field "${debs[0]}" Package Version Section Maintainer Depends
# Each package once in Depends (the run-time plugins' package is also a linked library's).
depends=$(dpkg-deb --field "${debs[0]}" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
dupes=$(sort <<<"$depends" | uniq -d)
[ -z "$dupes" ] || { echo "Depends lists twice: $dupes" >&2; exit 1; }
grep -qx libqt6svg6 <<<"$depends" || { echo "Depends lacks the SVG plugins" >&2; exit 1; }

export DEBIAN_FRONTEND=noninteractive
# A copy left by an earlier run has the same version: apt would keep it instead of this one.
if dpkg-query -W -f='${Status}' quillaby 2>/dev/null | grep -q "ok installed"; then apt-get remove -y -q quillaby; fi
apt-get install -y -q --no-install-recommends "./${debs[0]}"
trap 'apt-get remove -y -q quillaby' EXIT

home=$(mktemp -d)
installed() { # runs a command as a user with a fresh home and nothing else of this shell
    env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 XDG_RUNTIME_DIR="$home/runtime" "$@"
}
mkdir -m 700 "$home/runtime"

echo "== installed quillaby-cli"
installed /usr/bin/quillaby-cli losses --material SGP --flow 60
installed /usr/bin/quillaby-cli styles
echo "== installed quillaby, offscreen, until its first paint"
installed QT_QPA_PLATFORM=offscreen QUILLABY_EXIT_AFTER_PAINT=1 /usr/bin/quillaby
echo "== installed quillaby's system window, from the library it loads when first opened"
installed QT_QPA_PLATFORM=offscreen QUILLABY_EXIT_AFTER_PAINT=1 QUILLABY_SCREENSHOT="$home/system.png" \
    QUILLABY_SCREENSHOT_PAGE=system /usr/bin/quillaby
[ -s "$home/system.png" ] || { echo "the installed program drew no system window" >&2; exit 1; }
echo "== manual pages and desktop files where the system looks for them"
man -w quillaby quillaby-cli
desktop-file-validate /usr/share/applications/io.github.norvane.Quillaby.desktop
appstreamcli validate --no-net /usr/share/metainfo/io.github.norvane.Quillaby.metainfo.xml

# Nothing beside the installed programs that the package did not bring.
extra=$(comm -23 <(find /usr/lib/quillaby | sort) <(dpkg -L quillaby | sort))
[ -z "$extra" ] || { echo "written beside the installed program: $extra" >&2; exit 1; }
dpkg --verify quillaby

# Built with Debian's hardening flags: position-independent, bound at start (BIND_NOW,
# read-only relocations), stack protector and fortified string and stdio calls.
for program in /usr/lib/quillaby/quillaby /usr/lib/quillaby/quillaby-cli /usr/lib/quillaby/quillaby-sheet \
  /usr/lib/quillaby/quillaby-windows.so; do
  # Read whole first: grep -q ending a pipe early would fail it under pipefail.
  header=$(readelf -h -d -l "$program") symbols=$(readelf -W --dyn-syms "$program")
  grep -q 'Type:.*DYN' <<<"$header" || { echo "$program is not position-independent" >&2; exit 1; }
  grep -q 'BIND_NOW\|FLAGS_1.*NOW' <<<"$header" || { echo "$program is not bound at start" >&2; exit 1; }
  grep -q GNU_RELRO <<<"$header" || { echo "$program has no read-only relocations" >&2; exit 1; }
  grep -q __stack_chk_fail <<<"$symbols" || { echo "$program has no stack protector" >&2; exit 1; }
  # quillaby-sheet and the windows' library make no call whose buffer size the compiler
  # knows, so they have none to fortify (lintian notes that as information only).
  [ "${program##*/}" = quillaby-sheet ] || [ "${program##*/}" = quillaby-windows.so ] || grep -v __stack_chk <<<"$symbols" | grep -c '__[a-z]*_chk' >/dev/null ||
    { echo "$program has no fortified calls" >&2; exit 1; }
done

apt-get remove -y -q quillaby
trap - EXIT
[ ! -e /usr/lib/quillaby ] && [ ! -e /usr/bin/quillaby-cli ] || { echo "package not removed cleanly" >&2; exit 1; }
rm -rf "$home"
echo "Debian package: built, installed, run and removed"
