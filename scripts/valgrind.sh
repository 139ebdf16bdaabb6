#!/usr/bin/env bash
# memcheck over each program's start-up and one small experiment, offscreen (the
# drivers of soak/ with --klein: Kubiko one run of 1,000 dice, Folimar-Zoom a beam of
# 200 particles and the zoom through all steps, Orbitview n = 1 and 2 with every window
# drawn). Reports whose innermost frame is in Qt or fontconfig are suppressed
# (scripts/valgrind.supp); any other invalid read or write or use of an uninitialised
# value fails. Leaks are not looked for here (the sanitizer build does that).
#   scripts/valgrind.sh [BUILD]        (default build/; logs in BUILD/valgrind/)
#   VALGRIND_PROGRAMME="orbitview" scripts/valgrind.sh
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
programme=${VALGRIND_PROGRAMME:-decaydice foilscatter orbitview}
ausgabe="$build/valgrind"
mkdir -p "$ausgabe"
cmake --build "$build" --target decaydice_dauerlauf foilscatter_dauerlauf orbitview_dauerlauf >/dev/null || exit 1
command -v valgrind >/dev/null || { echo "valgrind: not installed (Debian package valgrind)" >&2; exit 1; }

fehler=0
for p in $programme; do
  log="$ausgabe/$p.log"
  start=$(date +%s)
  QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck --error-exitcode=3 --track-origins=yes --leak-check=no \
    --num-callers=40 --suppressions=scripts/valgrind.supp "$build/bin/${p}_dauerlauf" --klein >"$log" 2>&1
  status=$?
  dauer=$(( $(date +%s) - start ))
  summe=$(sed -n 's/^==[0-9]*== ERROR SUMMARY: //p' "$log" | tail -1)
  if [ $status -eq 0 ] && grep -q '^ende 1' "$log"; then
    echo "valgrind: $p: $summe, $dauer s"
  else
    echo "valgrind: $p FAILED (exit $status): $summe, $dauer s; see $log"
    grep -E 'Invalid|uninitialised|Conditional|by 0x|at 0x' "$log" | head -20
    fehler=$((fehler + 1))
  fi
done
[ $fehler -eq 0 ]
