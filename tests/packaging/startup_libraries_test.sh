#!/bin/sh
# The first window needs none of the libraries of the chart, the sheet and the system window:
# a start that loads Qt Charts, Print Support, OpenGL or Svg, or the windows' own library, pays
# for them before its first paint. The dynamic loader lists what it loads (LD_DEBUG=files).
#
#   startup_libraries_test.sh QUILLABY
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

loaded=$(LD_DEBUG=files QT_QPA_PLATFORM=offscreen QUILLABY_EXIT_AFTER_PAINT=1 "$program" 2>&1 |
    sed -n 's/.*file=\([^ ]*\).*/\1/p' | sort -u)
echo "$loaded" | grep -q 'libQt6Widgets' || { echo "FAIL: no list of loaded libraries: $loaded"; exit 1; }
late=$(echo "$loaded" | grep -E 'libQt6(Charts|PrintSupport|OpenGL|OpenGLWidgets|Svg)\.|quillaby-windows')
[ -z "$late" ] || { echo "FAIL: loaded before the first paint: $late"; exit 1; }
echo "start-up libraries: ok"
