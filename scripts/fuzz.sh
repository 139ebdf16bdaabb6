#!/usr/bin/env bash
# Runs every fuzz target of a fuzz tree (./test --fuzz builds it) for a fixed time,
# each on a copy of its seeds in fuzz/korpus/<target>/, and ends with one line
# "fuzz: N passed, N failed". A target that finds a fault leaves the input in
# BUILD/fuzz-funde/ and fails.
#   scripts/fuzz.sh [BUILD]                  (default build-fuzz)
#   FUZZ_SEKUNDEN=3600 scripts/fuzz.sh       one hour per target
#   FUZZ_ZIELE="orbit_bilder_fuzz" ...       only these targets
#   FUZZ_SAAT=1 ...                          libFuzzer's random seed (default: a new one each run)
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
sekunden=${FUZZ_SEKUNDEN:-30}
saat=()
[ -n "${FUZZ_SAAT:-}" ] && saat=(-seed="$FUZZ_SAAT")
ziele=${FUZZ_ZIELE:-zahlen_fuzz kubiko_fuzz folimar_gitter_fuzz folimar_winkel_fuzz orbit_eingaben_fuzz orbit_bilder_fuzz}
# Qt's and fontconfig's own allocations that live until the process ends.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp:print_suppressions=0}
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
export QT_QPA_PLATFORM=offscreen

funde="$build/fuzz-funde"
mkdir -p "$funde"
bestanden=0
fehler=0
for ziel in $ziele; do
  programm="$build/bin/$ziel"
  if [ ! -x "$programm" ]; then
    echo "fuzz: $ziel is not built in $build" >&2
    fehler=$((fehler + 1))
    continue
  fi
  arbeit="$build/fuzz-korpus/$ziel"
  mkdir -p "$arbeit"
  log="$build/fuzz-$ziel.log"
  # New inputs go to the working corpus; the seeds in the repository stay as they are.
  "$programm" -max_total_time="$sekunden" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
    ${saat[@]+"${saat[@]}"} -artifact_prefix="$funde/$ziel-" "$arbeit" "fuzz/korpus/$ziel" >"$log" 2>&1
  status=$?
  laeufe=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  if [ $status -eq 0 ]; then
    echo "fuzz: $ziel passed, ${laeufe:-?} executions in $sekunden s"
    bestanden=$((bestanden + 1))
  else
    echo "fuzz: $ziel FAILED after ${laeufe:-?} executions (log $log):"
    grep -E 'does not hold|runtime error|ERROR:|SUMMARY|Test unit written' "$log" | head -8
    fehler=$((fehler + 1))
  fi
done
echo "fuzz: $bestanden passed, $fehler failed"
[ $fehler -eq 0 ]
