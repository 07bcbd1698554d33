#!/bin/sh
# Start-up of the desktop program against a minimal Qt Widgets program that shows a label, a
# line edit and a one-item drop-down (bench/minimal_window.cpp), so that the font machinery
# starts in both. Each process runs until its window is shown and painted
# (QUILLABY_EXIT_AFTER_PAINT=1), on the offscreen platform, with a settings store of its own.
# The runs are interleaved (minimal, program in the default look, program in the Dark theme)
# so that a busy machine slows all three alike. Prints the median wall time and the median
# peak memory of each, and the ratios (targets: both at most 1.3).
#
#   bench/startup_bench.sh [bin folder] [runs]
set -eu
bin=${1:-build/bin}
runs=${2:-21}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen QUILLABY_EXIT_AFTER_PAINT=1 HOME="$work" LC_ALL=C.UTF-8
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# One run: "<microseconds> <peak KiB>". Wall time and memory come from separate runs, since
# /usr/bin/time only counts in hundredths of a second.
measure() {
    /usr/bin/time -f '%M' -o "$work/time" "$@" >/dev/null 2>&1
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000 )) $(cat "$work/time")"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# The first start writes each settings store (its style rows); the Dark one then names its
# theme, in the group the program reads it from.
XDG_CONFIG_HOME="$work/plain" "$bin/quillaby" >/dev/null 2>&1
XDG_CONFIG_HOME="$work/dark" "$bin/quillaby" >/dev/null 2>&1
store=$(find "$work/dark" -name registry.reg)
[ -n "$store" ] || { echo "no settings store was written" >&2; exit 1; }
printf '\n[Software\\Norvane\\Quillaby]\n"BTNDN"=dword:00000001\n"STYNUM"=dword:00000000\n"S_TOP"=dword:00000000\n"CfgPath"=""\n"SKM_SkinName"="Dark"\n' >>"$store"
[ -f "$bin/Skins/Dark.asz" ] || echo "note: $bin/Skins/Dark.asz is missing; the dark runs show the default look" >&2

i=0
while [ "$i" -lt "$runs" ]; do
    XDG_CONFIG_HOME="$work/minimal" measure "$bin/minimal_window" >>"$work/minimal"
    XDG_CONFIG_HOME="$work/plain" measure "$bin/quillaby" >>"$work/plain.runs"
    XDG_CONFIG_HOME="$work/dark" measure "$bin/quillaby" >>"$work/dark.runs"
    i=$((i + 1))
done

min_us=$(cut -d' ' -f1 "$work/minimal" | median)
min_kb=$(cut -d' ' -f2 "$work/minimal" | median)
printf 'runs: %d each, interleaved\n' "$runs"
printf '%-22s %9s %10s %11s %12s\n' program 'start ms' 'peak KiB' 'time ratio' 'memory ratio'
printf '%-22s %9.1f %10d\n' minimal_window "$(echo "$min_us / 1000" | bc -l)" "$min_kb"
for look in plain dark; do
    us=$(cut -d' ' -f1 "$work/$look.runs" | median)
    kb=$(cut -d' ' -f2 "$work/$look.runs" | median)
    label="quillaby ($look)"
    [ "$look" = plain ] && label="quillaby (default)"
    printf '%-22s %9.1f %10d %11.2f %12.2f\n' "$label" "$(echo "$us / 1000" | bc -l)" "$kb" \
        "$(echo "$us / $min_us" | bc -l)" "$(echo "$kb / $min_kb" | bc -l)"
done
echo 'targets: time ratio <= 1.3, memory ratio <= 1.3'
