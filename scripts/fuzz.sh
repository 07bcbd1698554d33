#!/bin/sh
# Runs every libFuzzer target in BUILD/bin for SECONDS each, one after the other.
# Usage: scripts/fuzz.sh SECONDS BUILD
# Each target's working corpus (BUILD/corpus/NAME) starts from its seeds in tests/fuzz/seeds
# and, for the readers, the real files in resources/. An input that breaks a target is kept
# as BUILD/artifacts/NAME-crash-...; add it to tests/fuzz/seeds/NAME so every later build
# replays it. Prints the executions of each target; exits non-zero when any target failed.
set -u
seconds=${1:-60}
build=${2:-build-fuzz}
source=$(cd "$(dirname "$0")/.." && pwd)
status=0
summary=""
for bin in "$build"/bin/*_fuzz; do
  name=$(basename "$bin" _fuzz)
  corpus="$build/corpus/$name"
  mkdir -p "$corpus" "$build/artifacts"
  cp "$source/tests/fuzz/seeds/$name"/* "$corpus"/ 2>/dev/null
  case $name in
    catalogue) cp "$source/resources/Quillaby.dat" "$corpus"/ ;;
    styles) cp "$source/resources"/Quillaby_default_*.cfg "$corpus"/ ;;
    system) cp "$source/docs/examples"/*.csv "$corpus"/ ;;
  esac
  log="$build/fuzz-$name.log"
  echo "== $name: $seconds s"
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
    "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 \
      -artifact_prefix="$build/artifacts/$name-" "$corpus" >"$log" 2>&1
  rc=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  if [ $rc -ne 0 ]; then
    status=1
    tail -n 40 "$log"
    summary="$summary$name: FAILED (exit $rc) after ${runs:-?} executions, see $log\n"
  else
    summary="$summary$name: ${runs:-?} executions in $seconds s, corpus $(ls "$corpus" | wc -l) inputs\n"
  fi
done
printf "== fuzzing summary\n$summary"
exit $status
