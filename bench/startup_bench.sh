#!/bin/sh
# Start-up of the desktop program against an empty Qt Widgets window: each process runs
# until its window is shown and painted (QUILLABY_EXIT_AFTER_PAINT=1), on the offscreen
# platform, with a settings store of its own. Prints the median wall time and the median
# peak memory of each, and their ratios (targets: both at most 1.3).
#
#   bench/startup_bench.sh [bin folder] [runs]
set -eu
bin=${1:-build/bin}
runs=${2:-15}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen QUILLABY_EXIT_AFTER_PAINT=1 XDG_CONFIG_HOME="$work/config" HOME="$work"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# One run: "<seconds> <peak KiB>".
measure() {
    /usr/bin/time -f '%e %M' -o "$work/time" "$@" >/dev/null 2>&1
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000 )) $(cut -d' ' -f2 "$work/time")"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

"$bin/quillaby" >/dev/null 2>&1 # the first start writes the settings store; time later starts
i=0
while [ "$i" -lt "$runs" ]; do
    measure "$bin/minimal_window" >>"$work/minimal"
    measure "$bin/quillaby" >>"$work/quillaby"
    i=$((i + 1))
done

min_us=$(cut -d' ' -f1 "$work/minimal" | median)
app_us=$(cut -d' ' -f1 "$work/quillaby" | median)
min_kb=$(cut -d' ' -f2 "$work/minimal" | median)
app_kb=$(cut -d' ' -f2 "$work/quillaby" | median)
printf 'runs: %d each, interleaved\n' "$runs"
printf '%-16s %10s %12s\n' program 'start ms' 'peak KiB'
printf '%-16s %10.1f %12d\n' minimal_window "$(echo "$min_us / 1000" | bc -l)" "$min_kb"
printf '%-16s %10.1f %12d\n' quillaby "$(echo "$app_us / 1000" | bc -l)" "$app_kb"
printf 'time ratio   %.2f (target <= 1.3)\n' "$(echo "$app_us / $min_us" | bc -l)"
printf 'memory ratio %.2f (target <= 1.3)\n' "$(echo "$app_kb / $min_kb" | bc -l)"
