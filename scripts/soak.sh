#!/usr/bin/env bash
# Long use: each program for ten minutes under its own Xvfb (1920 x 1080), doing what a
# lesson does again and again (soak/*Dauerlauf.cpp): Kubiko 1,000,000-dice runs at
# full speed, Folimar-Zoom new 200,000-particle beams at 1 MeV and the zoom through all
# steps, Orbitview n = 1 ... 20 with every window redrawn. The resident memory is
# sampled every 10 s and after each repetition; the check fails when it grows by more
# than SOAK_GRENZE percent (default 5) from the end of the second repetition (the
# first fills the caches) to the end of the last.
#   scripts/soak.sh [BUILD]            (default build/; the programs run side by side)
#   SOAK_SEKUNDEN=600 SOAK_PROGRAMME="decaydice orbitview" scripts/soak.sh
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
sekunden=${SOAK_SEKUNDEN:-600}
grenze=${SOAK_GRENZE:-5}
programme=${SOAK_PROGRAMME:-decaydice foilscatter orbitview}
ausgabe="$build/soak"
mkdir -p "$ausgabe"
cmake --build "$build" --target decaydice_dauerlauf foilscatter_dauerlauf orbitview_dauerlauf >/dev/null || exit 1

pids=()
xpids=()
for p in $programme; do
  # A display of its own for each program; Xvfb picks a free number itself.
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 1920x1080x24 -nolisten tcp >"$ausgabe/$p-xvfb.log" 2>&1 &
  xpids+=($!)
  read -r -t 10 nummer <&"$fd" || { echo "soak: Xvfb did not start" >&2; exit 1; }
  exec {fd}>&-
  DISPLAY=:$nummer QT_QPA_PLATFORM=xcb "$build/bin/${p}_dauerlauf" --sekunden "$sekunden" \
    >"$ausgabe/$p.txt" 2>"$ausgabe/$p.err" &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || status=1
  kill "${xpids[$i]}" 2>/dev/null
done

fehler=0
for p in $programme; do
  datei="$ausgabe/$p.txt"
  if ! awk -v name="$p" -v grenze="$grenze" '
      $1 == "rss" { n++; if (n == 1) erste = $3; if ($3 > hoechste) hoechste = $3 }
      $1 == "wiederholung" { w++; wert[w] = $4 }
      END {
        if (w < 3) { printf "soak: %s: only %d repetitions\n", name, w; exit 1 }
        basis = wert[2]; letzte = wert[w]; spitze = 0
        for (i = 2; i <= w; i++) if (wert[i] > spitze) spitze = wert[i]
        zuwachs = 100 * (letzte - basis) / basis
        printf "soak: %s: %d repetitions; resident memory after repetition 2: %d kB, after the last: %d kB (%+.1f %%), highest after a repetition: %d kB; 10-s samples from %d to %d kB\n", name, w, basis, letzte, zuwachs, spitze, erste, hoechste
        exit (zuwachs > grenze) ? 1 : 0
      }' "$datei"; then
    fehler=$((fehler + 1))
    tail -n 5 "$ausgabe/$p.err" >&2
  fi
done
[ $status -eq 0 ] || echo "soak: a driver failed (see $ausgabe/*.err)" >&2
[ $fehler -eq 0 ] && [ $status -eq 0 ]
