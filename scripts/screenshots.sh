#!/bin/sh
# Pictures of the two pages, the chart and the sheet for the README: the real program on the offscreen platform, with
# a settings store of its own (a first start), 60 L/min sized in the first default style,
# the window a little larger than on a first start so that more sizes show.
#
#   scripts/screenshots.sh [bin folder] [output folder]
set -eu
bin=${1:-build/bin}
out=${2:-docs/screenshots}
flow=${QUILLABY_SCREENSHOT_FLOW:-60}
size=${QUILLABY_SCREENSHOT_SIZE:-320x380}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out" "$work/runtime"
chmod 700 "$work/runtime"
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" HOME="$work" XDG_RUNTIME_DIR="$work/runtime"
export LC_ALL=C.UTF-8 QUILLABY_EXIT_AFTER_PAINT=1 QUILLABY_SCREENSHOT_FLOW="$flow" QUILLABY_SCREENSHOT_SIZE="$size"

shoot() { # page file
    QUILLABY_SCREENSHOT_PAGE=$1 QUILLABY_SCREENSHOT="$2" "$bin/quillaby" 2>"$work/log" || { cat "$work/log" >&2; exit 1; }
    [ -s "$2" ] || { echo "no picture: $2" >&2; exit 1; }
    echo "$2"
}

shoot sizing "$out/sizing.png"
shoot flowlist "$out/flowlist.png"
shoot chart "$out/chart.png"

# The first page of the calculation sheet of the same flow, as the command line writes it.
"$bin/quillaby-cli" sheet --style 0 --flow "$flow" --title "Harbour Street 12, riser R1" --pdf "$work/sheet.pdf"
pdftoppm -r 60 -png -f 1 -l 1 -singlefile "$work/sheet.pdf" "$out/sheet-page1"
echo "$out/sheet-page1.png"
