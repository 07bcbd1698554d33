#!/bin/sh
# Pictures for the README from the real program on the offscreen platform, each with a settings
# store of its own (a first start), 60 L/min sized in the first default style, the window a
# little larger than on a first start so that more sizes show:
#   - both pages, the style editor and the friction-loss chart in the default look (sizing.png,
#     flowlist.png, editor.png, chart.png), and the first page of the calculation sheet
#     (sheet-page1.png, through pdftoppm);
#   - the system window with docs/examples/building.qsys in the three languages (system.png,
#     system_ja.png, system_zh_CN.png);
#   - the sizing page and the style editor in Japanese and in simplified Chinese (the pictures
#     need a CJK font such as Debian's fonts-noto-cjk, which `make screenshots` installs; the
#     program itself does not);
#   - both pages in every theme beside the program (theme-<name>-sizing.png, ...-flowlist.png,
#     the name in lower case with dashes).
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
export QT_QPA_PLATFORM=offscreen HOME="$work" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
export LC_ALL=C.UTF-8 QUILLABY_EXIT_AFTER_PAINT=1 QUILLABY_SCREENSHOT_FLOW="$flow" QUILLABY_SCREENSHOT_SIZE="$size"

# A fresh settings store; the language and the theme are named where the program reads them at start.
use_store() { # [language: 1 Japanese, 2 simplified Chinese] [theme]
    rm -rf "$work/config"
    mkdir -p "$work/config/Norvane/Quillaby"
    reg="$work/config/Norvane/Quillaby/registry.reg"
    printf '[Software\\Norvane\\Quillaby]\n' >"$reg"
    [ -n "${1:-}" ] && printf '"Lang"=dword:%08x\n' "$1" >>"$reg"
    [ -n "${2:-}" ] && printf '"BTNDN"=dword:00000001\n"STYNUM"=dword:00000000\n"S_TOP"=dword:00000000\n"CfgPath"=""\n"SKM_SkinName"="%s"\n' "$2" >>"$reg"
    return 0
}

shoot() { # page file
    QUILLABY_SCREENSHOT_PAGE=$1 QUILLABY_SCREENSHOT="$2" "$bin/quillaby" 2>"$work/log" || { cat "$work/log" >&2; exit 1; }
    [ -s "$2" ] || { echo "no picture: $2" >&2; exit 1; }
    echo "$2"
}

use_store
shoot sizing "$out/sizing.png"
use_store
shoot flowlist "$out/flowlist.png"
use_store
shoot editor "$out/editor.png"
use_store
shoot chart "$out/chart.png"

# The first page of the calculation sheet of the same flow, as the command line writes it.
use_store
"$bin/quillaby-cli" sheet --style 0 --flow "$flow" --title "Harbour Street 12, riser R1" --pdf "$work/sheet.pdf"
pdftoppm -r 60 -png -f 1 -l 1 -singlefile "$work/sheet.pdf" "$out/sheet-page1"
echo "$out/sheet-page1.png"

# The system window with the building example, in the three languages.
here=$(cd "$(dirname "$0")/.." && pwd)
for lang in "" 1 2; do
    use_store $lang
    case $lang in 1) suffix=_ja ;; 2) suffix=_zh_CN ;; *) suffix= ;; esac
    QUILLABY_SCREENSHOT_PROJECT="$here/docs/examples/building.qsys" shoot system "$out/system$suffix.png"
done

use_store 1
shoot sizing "$out/sizing_ja.png"
# The Chinese default styles give flows in L/s: the same flow, 60 L/min, is 1 L/s there.
use_store 2
QUILLABY_SCREENSHOT_FLOW=$(echo "$flow / 60" | bc -l | sed 's/^\./0./; s/\.\?0*$//') shoot sizing "$out/sizing_zh_CN.png"
use_store 1
shoot editor "$out/editor_ja.png"
use_store 2
shoot editor "$out/editor_zh_CN.png"

for theme in "$bin"/Skins/*.asz; do
    [ -f "$theme" ] || continue
    name=$(basename "$theme" .asz)
    slug=$(echo "$name" | tr 'A-Z ' 'a-z-')
    use_store "" "$name"
    shoot sizing "$out/theme-$slug-sizing.png"
    use_store "" "$name"
    shoot flowlist "$out/theme-$slug-flowlist.png"
done
