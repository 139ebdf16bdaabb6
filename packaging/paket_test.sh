#!/usr/bin/env bash
# Builds the Debian package from the build folder, unpacks it into a temporary folder
# and checks that every program resolves its libraries and that help, menu entries,
# icons, metadata, copyright, changelog and manual pages are inside, that no program
# carries a path of the build machine, that the programs are linked with full RELRO,
# and that lintian --pedantic finds no error and no warning.
# Usage: paket_test.sh BUILD_DIR SOURCE_DIR APP_ID_PREFIX PROGRAM...
set -euo pipefail
build=$1; source=$2; prefix=$3; shift 3
programme=("$@")

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler=0
fehlt() { echo "FEHLT: $*"; fehler=1; }

(cd "$build" && cpack -G DEB -B "$tmp/pakete" > "$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log"; exit 1; }
shopt -s nullglob
debs=("$tmp"/pakete/*.deb)
[ ${#debs[@]} -eq 1 ] || { cat "$tmp/cpack.log"; echo "expected one .deb, found ${#debs[@]}"; exit 1; }
deb=${debs[0]}
echo "Paket: $(basename "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# Computed from the binaries: the Qt libraries the programs link must be named.
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqt6help6 libqt6printsupport6 libc6; do
  grep -q "$lib" <<<"$depends" || fehlt "dependency $lib"
done

root=$tmp/root
dpkg-deb -x "$deb" "$root"

for p in "${programme[@]}"; do
  exe=$root/usr/bin/$p
  [ -x "$exe" ] || { fehlt "usr/bin/$p"; continue; }
  if ldd "$exe" | grep -q "not found"; then
    ldd "$exe" | grep "not found"
    fehlt "libraries of $p"
  fi
  id=$prefix.$p
  [ -f "$root/usr/share/applications/$id.desktop" ] || fehlt "desktop file $id.desktop"
  [ -f "$root/usr/share/metainfo/$id.metainfo.xml" ] || fehlt "metainfo $id.metainfo.xml"
  [ -f "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" ] || fehlt "scalable icon of $p"
  for g in 16 32 48 64 128 256; do
    png=$root/usr/share/icons/hicolor/${g}x${g}/apps/$id.png
    if [ ! -f "$png" ]; then
      fehlt "icon $g px of $p"
    else
      # Width and height from the PNG header, 4 bytes each, big-endian, from byte 16.
      read -r -a b < <(od -An -tu1 -j16 -N8 "$png")
      w=$(( (b[0]<<24) | (b[1]<<16) | (b[2]<<8) | b[3] )); h=$(( (b[4]<<24) | (b[5]<<16) | (b[6]<<8) | b[7] ))
      [ "$w" = "$g" ] && [ "$h" = "$g" ] || fehlt "icon $g px of $p is $w x $h"
    fi
  done
  grep -q "^Exec=$p\$" "$root/usr/share/applications/$id.desktop" 2>/dev/null || fehlt "Exec=$p in $id.desktop"
  [ -s "$root/usr/share/man/man1/$p.1.gz" ] || fehlt "manual page usr/share/man/man1/$p.1.gz"
  # Full RELRO: a read-only segment after relocation and every symbol bound at start.
  readelf -lW "$exe" | grep -q GNU_RELRO || fehlt "RELRO segment in $p"
  readelf -dW "$exe" | grep -Eq "BIND_NOW|FLAGS.*[^_]NOW" || fehlt "immediate binding (full RELRO) in $p"
  # No path of the build machine, in 8-bit or in UTF-16 strings (Qt's string literals).
  for pfad in "$(realpath "$source")" "$(realpath "$build")"; do
    if { strings -a "$exe"; strings -a -el "$exe"; } | grep -qF "$pfad/"; then
      { strings -a "$exe"; strings -a -el "$exe"; } | grep -F "$pfad/" | head -3
      fehlt "no path of the build machine in $p"
    fi
  done
done
doc=$root/usr/share/doc/physiksimulationen
for f in copyright changelog.gz README.md; do
  [ -s "$doc/$f" ] || fehlt "usr/share/doc/physiksimulationen/$f"
done
# Nothing but the programs goes to usr/bin.
for f in "$root"/usr/bin/*; do
  case " ${programme[*]} " in *" $(basename "$f") "*) ;; *) fehlt "no stray file usr/bin/$(basename "$f")" ;; esac
done
for h in orbitview/hilfe/Bedienung orbitview/hilfe/Atomkurs orbitview/hilfe/Teilchenhilfe decaydice/hilfe/Kubiko foilscatter/hilfe/Folimar; do
  [ -s "$root/usr/share/$h.qch" ] || fehlt "help file share/$h.qch"
done

# The menu entries and metadata as installed, together.
desktop-file-validate "$root"/usr/share/applications/*.desktop || fehlt "valid desktop files"
appstreamcli validate-tree --no-net "$root" || fehlt "valid AppStream tree"

# Debian's own checks: errors and warnings fail, informational tags are shown.
if command -v lintian >/dev/null; then
  befund=$(lintian --pedantic --display-info --no-tag-display-limit "$deb" 2>&1 | grep -v "running with root privileges" || true)
  [ -n "$befund" ] && echo "$befund"
  if grep -Eq "^[EW]: " <<<"$befund"; then fehlt "lintian without errors and warnings"; fi
else
  fehlt "lintian (Debian package lintian)"
fi

exit $fehler
