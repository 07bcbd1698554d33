#!/bin/sh
# cmake --install into a scratch prefix gives the installed layout: links in bin/, the programs
# and every file the build puts beside them in lib/quillaby/ and no test or benchmark, the
# desktop entry, metainfo, icons, manual pages and completion. The installed copy then runs
# through its links from a read-only folder without writing anything there, and a file missing
# beside it gives the catalogue's own message instead of a crash.
#
#   install_layout_test.sh BUILD_DIR SOURCE_DIR
set -u
build=$1 source=$2
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

prefix=$work/usr
lib=$prefix/lib/quillaby
share=$prefix/share
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }

for program in quillaby quillaby-cli; do
    [ -L "$prefix/bin/$program" ] || fail "bin/$program is not a link"
    [ "$(readlink -f "$prefix/bin/$program")" = "$(readlink -f "$lib/$program")" ] || fail "bin/$program points elsewhere"
    [ -x "$lib/$program" ] || fail "lib/quillaby/$program missing"
done

# Every data file of the build folder lies beside the installed programs; no developer's tool does.
for file in "$build"/bin/*; do
    [ -x "$file" ] && [ -f "$file" ] && continue
    [ -e "$lib/$(basename "$file")" ] || fail "$(basename "$file") not installed beside the programs"
done
for file in "$source"/resources/*; do
    [ -e "$lib/$(basename "$file")" ] || fail "resources/$(basename "$file") not installed"
done
for file in "$source"/tests/*/*.cpp "$source"/bench/*.cpp; do
    name=$(basename "$file" .cpp)
    [ ! -e "$lib/$name" ] || fail "developer's program $name installed"
done

id=io.github.norvane.Quillaby
for file in applications/$id.desktop metainfo/$id.metainfo.xml icons/hicolor/scalable/apps/$id.svg \
    man/man1/quillaby.1.gz man/man1/quillaby-cli.1.gz bash-completion/completions/quillaby-cli \
    doc/quillaby/copyright doc/quillaby/changelog.gz; do
    [ -s "$share/$file" ] || fail "share/$file missing"
done
for size in 16 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x$size/apps/$id.png
    # width and height: the first two big-endian words of the PNG header chunk
    dims=$(od -An -tu1 -j16 -N8 "$png" 2>/dev/null | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4 "x" $5*16777216 + $6*65536 + $7*256 + $8 }')
    [ "$dims" = "${size}x$size" ] || fail "icon $size: '$dims'"
done

# The installed copy, read-only, with a home of its own.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
chmod -R a-w "$prefix"
find "$prefix" -printf '%p %s %T@\n' | sort >"$work/before"
out=$("$prefix/bin/quillaby-cli" losses --material SGP --flow 60 2>&1) || fail "installed quillaby-cli losses: $out"
echo "$out" | grep -q "^ *32 " || fail "losses lists no size 32: $out"
out=$("$prefix/bin/quillaby-cli" styles 2>&1) || fail "installed quillaby-cli styles: $out"
echo "$out" | grep -q '^\*' || fail "styles marks no selected style: $out"
out=$(QT_QPA_PLATFORM=offscreen QUILLABY_EXIT_AFTER_PAINT=1 "$prefix/bin/quillaby" 2>&1) || fail "installed quillaby: $out"
# The system window comes from the library beside the program, loaded when first opened.
[ -f "$lib/quillaby-windows.so" ] || fail "lib/quillaby/quillaby-windows.so missing"
out=$(QT_QPA_PLATFORM=offscreen QUILLABY_EXIT_AFTER_PAINT=1 QUILLABY_SCREENSHOT="$work/system.png" \
    QUILLABY_SCREENSHOT_PAGE=system "$prefix/bin/quillaby" 2>&1) || fail "installed quillaby, system window: $out"
[ -s "$work/system.png" ] || fail "the installed program drew no system window: $out"
find "$prefix" -printf '%p %s %T@\n' | sort >"$work/after"
diff "$work/before" "$work/after" || fail "the installed copy changed"

chmod u+w "$lib" && mv "$lib/Quillaby.dat" "$work/" && chmod a-w "$lib"
out=$("$prefix/bin/quillaby-cli" losses --material SGP --flow 60 2>&1)
status=$?
[ "$status" -eq 1 ] || fail "missing catalogue: status $status"
echo "$out" | grep -q "Quillaby.dat" || fail "missing catalogue: $out"

[ "$failures" -eq 0 ] && echo "installed layout: ok"
exit "$failures"
