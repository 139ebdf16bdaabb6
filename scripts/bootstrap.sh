# Sourced by ./run and ./test: installs missing Debian packages, makes sure the German
# locale exists, configures and builds in $BUILD_DIR (default build/).
#   CMAKE_EXTRA_ARGS  (array, optional) more arguments for the first configure
#   EXTRA_PACKAGES    (array, optional) Debian packages only this build needs
#   BUILD_TARGET      (optional) the one target to build instead of all
set -euo pipefail

# dpkg-dev and file: CPack's DEB generator (dpkg-shlibdeps, and `file` to find the binaries);
# lintian: Debian's checks of the package in its test.
PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-translations-l10n qt6-tools-dev qt6-documentation-tools
          libgtest-dev libgmock-dev libbenchmark-dev
          fonts-dejavu-core fonts-dejavu-extra fonts-liberation2 locales
          xvfb xauth xdotool imagemagick poppler-utils
          librsvg2-bin desktop-file-utils appstream dpkg-dev file lintian)

# Root runs the commands itself; anyone else through sudo. `sudo env` keeps the
# variables, which sudo would otherwise drop.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    env "$@"
  else
    sudo env "$@"
  fi
}

PACKAGES+=(${EXTRA_PACKAGES[@]+"${EXTRA_PACKAGES[@]}"})
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  if ! as_root DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"; then
    as_root DEBIAN_FRONTEND=noninteractive apt-get update
    as_root DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
fi

# The tests also run under de_DE.UTF-8 (decimal comma in the C library's locale).
has_german_locale() { locale -a 2>/dev/null | grep -qiE '^de_DE\.utf-?8$'; }
if ! has_german_locale; then
  echo "Generating the locale de_DE.UTF-8"
  if [ -f /etc/locale.gen ] && command -v locale-gen >/dev/null; then
    as_root sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^de_DE\.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
    as_root locale-gen || true
  fi
  has_german_locale || as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8 || true
  has_german_locale || echo "Warning: de_DE.UTF-8 could not be generated" >&2
fi

BUILD_DIR=${BUILD_DIR:-build}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  launcher=()
  # ccache speeds up rebuilds when it is there; it is not required.
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" ${CMAKE_EXTRA_ARGS[@]+"${CMAKE_EXTRA_ARGS[@]}"}
fi
cmake --build "$BUILD_DIR" -j"$(nproc)" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
