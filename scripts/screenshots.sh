#!/bin/sh
# Pictures of the two pages and of the style editor for the README: the real program on the offscreen platform, with
# a settings store of its own (a first start), 60 L/min sized in the first default style,
# the window a little larger than on a first start so that more sizes show; then the sizing
# page and the style editor in Japanese and in simplified Chinese (the pictures need a CJK
# font such as Debian's fonts-noto-cjk, which `make screenshots` installs; the program
# itself does not).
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

shoot() { # page file [language: 1 Japanese, 2 simplified Chinese]
    rm -rf "$work/config"
    if [ -n "${3:-}" ]; then
        mkdir -p "$work/config/Norvane/Quillaby"
        printf '[Software\\Norvane\\Quillaby]\n"Lang"=dword:%08x\n' "$3" >"$work/config/Norvane/Quillaby/registry.reg"
    fi
    QUILLABY_SCREENSHOT_PAGE=$1 QUILLABY_SCREENSHOT="$2" "$bin/quillaby" 2>"$work/log" || { cat "$work/log" >&2; exit 1; }
    [ -s "$2" ] || { echo "no picture: $2" >&2; exit 1; }
    echo "$2"
}

shoot sizing "$out/sizing.png"
shoot flowlist "$out/flowlist.png"
shoot editor "$out/editor.png"
shoot sizing "$out/sizing_ja.png" 1
shoot sizing "$out/sizing_zh_CN.png" 2
shoot editor "$out/editor_ja.png" 1
shoot editor "$out/editor_zh_CN.png" 2
