#!/usr/bin/env bash
# Compares two folders of gallery pictures (PNG) pixel by pixel with ImageMagick:
# for each picture the number of differing pixels, the box that holds them, and the
# separate regions they form (pixels closer than 3 px count as one region) with the
# largest of them: text changes show as many small word- or glyph-sized regions.
#   scripts/compare-gallery.sh BEFORE_DIR AFTER_DIR [DIFF_DIR]
# With DIFF_DIR, a red-on-grey difference picture is written for each changed one.
# Exit status 1 when a picture is missing or differs in size.
set -uo pipefail
before=${1:?before folder}
after=${2:?after folder}
diffs=${3:-}
[ -n "$diffs" ] && mkdir -p "$diffs"
status=0
printf '%-40s %10s  %-20s %s\n' picture pixels "box (WxH+X+Y)" "regions, largest"
for a in "$before"/*.png; do
  name=$(basename "$a")
  b="$after/$name"
  if [ ! -f "$b" ]; then
    printf '%-40s %10s\n' "$name" missing
    status=1
    continue
  fi
  sa=$(identify -format '%wx%h' "$a")
  sb=$(identify -format '%wx%h' "$b")
  if [ "$sa" != "$sb" ]; then
    printf '%-40s %10s  %s -> %s\n' "$name" size "$sa" "$sb"
    status=1
    continue
  fi
  # compare prints the count on stderr and exits 1 when the pictures differ.
  count=$(compare -metric AE "$a" "$b" null: 2>&1 >/dev/null)
  box=- regions=-
  if [ "$count" != "0" ]; then
    box=$(convert "$a" "$b" -compose difference -composite -threshold 0 -format '%@' info:)
    regions=$(convert "$a" "$b" -compose difference -composite -threshold 0 -morphology Dilate Square:3 \
        -define connected-components:verbose=true -connected-components 8 null: |
      awk 'NR > 1 && $NF != "gray(0)" && $NF != "srgb(0,0,0)" {
             split($2, g, /[x+]/); n++; if (g[1] * g[2] > best) { best = g[1] * g[2]; box = $2 } }
           END { printf "%d, %s", n, box }')
    [ -n "$diffs" ] && compare "$a" "$b" -highlight-color red -lowlight-color '#cccccc' "$diffs/$name" 2>/dev/null
  fi
  printf '%-40s %10s  %-20s %s\n' "$name" "$count" "$box" "$regions"
done
exit $status
