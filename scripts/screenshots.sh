#!/bin/sh
# Pictures of the two pages for the README: the real program on the offscreen platform, with
# a settings store of its own (a first start), 60 L/min sized in the first default style,
# the window a little larger than on a first start so that more sizes show. First in the
# default look (sizing.png, flowlist.png), then in every theme beside the program
# (theme-<name>-sizing.png, theme-<name>-flowlist.png, the name in lower case with dashes).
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
export QT_QPA_PLATFORM=offscreen HOME="$work" XDG_RUNTIME_DIR="$work/runtime"
export LC_ALL=C.UTF-8 QUILLABY_EXIT_AFTER_PAINT=1 QUILLABY_SCREENSHOT_FLOW="$flow" QUILLABY_SCREENSHOT_SIZE="$size"

shoot() { # page file
    QUILLABY_SCREENSHOT_PAGE=$1 QUILLABY_SCREENSHOT="$2" "$bin/quillaby" 2>"$work/log" || { cat "$work/log" >&2; exit 1; }
    [ -s "$2" ] || { echo "no picture: $2" >&2; exit 1; }
    echo "$2"
}

# A settings store of its own for each look; a theme is named in the group the program reads
# it from at start.
use_store() { # folder theme
    export XDG_CONFIG_HOME="$work/$1"
    mkdir -p "$XDG_CONFIG_HOME/Norvane/Quillaby"
    [ -z "$2" ] && return
    printf '[Software\\Norvane\\Quillaby]\n"BTNDN"=dword:00000001\n"STYNUM"=dword:00000000\n"S_TOP"=dword:00000000\n"CfgPath"=""\n"SKM_SkinName"="%s"\n' \
        "$2" >"$XDG_CONFIG_HOME/Norvane/Quillaby/registry.reg"
}

use_store default ""
shoot sizing "$out/sizing.png"
shoot flowlist "$out/flowlist.png"

for theme in "$bin"/Skins/*.asz; do
    [ -f "$theme" ] || continue
    name=$(basename "$theme" .asz)
    slug=$(echo "$name" | tr 'A-Z ' 'a-z-')
    use_store "theme-$slug" "$name"
    shoot sizing "$out/theme-$slug-sizing.png"
    shoot flowlist "$out/theme-$slug-flowlist.png"
done
