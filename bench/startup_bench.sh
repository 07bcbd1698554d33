#!/bin/bash
# Start-up of the desktop program against a minimal Qt Widgets program that shows a label, a
# line edit and a one-item drop-down (bench/minimal_window.cpp), so that the font machinery
# starts in both. Each process runs until its window is shown and painted
# (QUILLABY_EXIT_AFTER_PAINT=1), on the offscreen platform, with a settings store of its own.
# The runs are interleaved (minimal, program in the default look, program in the Dark theme)
# so that a busy machine slows all three alike. Prints for each the median wall time, the
# median processor time with its range (user + system: on a machine shared with other work
# the wall time is mostly waiting for a processor, the processor time is what the program
# itself costs) and the median peak memory, and their ratios to the minimal program
# (targets: at most 1.3).
#
#   bash bench/startup_bench.sh [bin folder] [runs]
set -eu
bin=${1:-build/bin}
runs=${2:-21}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen QUILLABY_EXIT_AFTER_PAINT=1 HOME="$work" LC_ALL=C.UTF-8
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# One run: "<wall microseconds> <peak KiB> <user s> <system s>", to the microsecond, from the
# kernel's account of the process (bench/process_usage.cpp).
measure() { "$bin/process_usage" "$@"; }

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# A first start of each (a start that ends at its first paint saves nothing); the Dark
# settings store then names its theme, in the group the program reads it from.
XDG_CONFIG_HOME="$work/plain" "$bin/quillaby" >/dev/null 2>&1
XDG_CONFIG_HOME="$work/dark" "$bin/quillaby" >/dev/null 2>&1
store="$work/dark/Norvane/Quillaby/registry.reg"
mkdir -p "$(dirname "$store")"
printf '\n[Software\\Norvane\\Quillaby]\n"BTNDN"=dword:00000001\n"STYNUM"=dword:00000000\n"S_TOP"=dword:00000000\n"CfgPath"=""\n"SKM_SkinName"="Dark"\n' >>"$store"
[ -f "$bin/Skins/Dark.asz" ] || echo "note: $bin/Skins/Dark.asz is missing; the dark runs show the default look" >&2

i=0
while [ "$i" -lt "$runs" ]; do
    XDG_CONFIG_HOME="$work/minimal" measure "$bin/minimal_window" >>"$work/minimal"
    XDG_CONFIG_HOME="$work/plain" measure "$bin/quillaby" >>"$work/plain.runs"
    XDG_CONFIG_HOME="$work/dark" measure "$bin/quillaby" >>"$work/dark.runs"
    i=$((i + 1))
done

cpu_runs() { awk '{ printf "%.2f\n", ($3 + $4) * 1000 }' "$1" | sort -n; }
median_cpu_ms() { cpu_runs "$1" | median; }
cpu_range() { echo "$(cpu_runs "$1" | head -1)-$(cpu_runs "$1" | tail -1)"; }

min_us=$(cut -d' ' -f1 "$work/minimal" | median)
min_kb=$(cut -d' ' -f2 "$work/minimal" | median)
min_cpu=$(median_cpu_ms "$work/minimal")
printf 'runs: %d each, interleaved\n' "$runs"
printf '%-20s %8s %8s %13s %9s  %-7s %-7s %-7s\n' program 'wall ms' 'cpu ms' 'cpu range' 'peak KiB' 'wall x' 'cpu x' 'memory x'
printf '%-20s %8.1f %8.1f %13s %9d\n' minimal_window "$(echo "$min_us / 1000" | bc -l)" "$min_cpu" \
    "$(cpu_range "$work/minimal")" "$min_kb"
for look in plain dark; do
    us=$(cut -d' ' -f1 "$work/$look.runs" | median)
    kb=$(cut -d' ' -f2 "$work/$look.runs" | median)
    cpu=$(median_cpu_ms "$work/$look.runs")
    label="quillaby ($look)"
    [ "$look" = plain ] && label="quillaby (default)"
    printf '%-20s %8.1f %8.1f %13s %9d  %-7.2f %-7.2f %-7.2f\n' "$label" "$(echo "$us / 1000" | bc -l)" "$cpu" \
        "$(cpu_range "$work/$look.runs")" "$kb" \
        "$(echo "$us / $min_us" | bc -l)" "$(echo "$cpu / $min_cpu" | bc -l)" "$(echo "$kb / $min_kb" | bc -l)"
done
echo 'targets: start-up (wall and cpu) and memory ratios <= 1.3'

# Where valgrind is installed: the instructions each start executes, which a busy machine
# does not change (one run each).
if command -v valgrind >/dev/null 2>&1; then
    instructions() { # store program
        XDG_CONFIG_HOME="$work/$1" valgrind --tool=callgrind --callgrind-out-file=/dev/null "$2" 2>&1 |
            sed -n 's/.*Collected : *//p'
    }
    min_ir=$(instructions minimal "$bin/minimal_window")
    printf '%-20s %14s %8s\n' program instructions ratio
    printf '%-20s %14d\n' minimal_window "$min_ir"
    for look in plain dark; do
        ir=$(instructions "$look" "$bin/quillaby")
        label="quillaby ($look)"
        [ "$look" = plain ] && label="quillaby (default)"
        printf '%-20s %14d %8.2f\n' "$label" "$ir" "$(echo "$ir / $min_ir" | bc -l)"
    done
fi
