#!/bin/sh
# Installs what building, running and testing Tarvolo needs on Debian 12 and
# generates the locales the test suite runs in. Idempotent: what is present is
# only checked.
# Optional extras: "bench" (Google Benchmark for bench/run.sh), "fuzz"
# (clang with libFuzzer for fuzz/run.sh) and "package" (the Debian packaging
# and checking tools for scripts/package.sh and the package test), so the
# everyday commands install only what they use.
set -e
PACKAGES="qt6-base-dev qt6-translations-l10n qt6-svg-dev libgl-dev libquazip1-qt6-dev cmake \
ninja-build g++ xvfb xauth imagemagick poppler-utils fonts-dejavu-core fonts-liberation locales \
qt6-charts-dev libqt6opengl6-dev"
# The calendar export writes iCalendar files with libical, found through pkg-config.
PACKAGES="$PACKAGES libical-dev pkg-config"
# The screen reader test: a session bus, the accessibility bus and its registry,
# and the screen readers' own library (for Debian's python3) that reads them.
PACKAGES="$PACKAGES dbus-daemon dbus-bin at-spi2-core python3-pyatspi"
# The test of the benchmarks' data generator runs it.
PACKAGES="$PACKAGES python3"
# The users' locale, a second German one and an English one: the suite runs in
# each and checks that the program writes the same files in all of them.
LOCALES="de_DE.UTF-8 de_AT.UTF-8 en_US.UTF-8"
for extra in "$@"; do
  case "$extra" in
    bench) PACKAGES="$PACKAGES libbenchmark-dev python3" ;;
    fuzz) PACKAGES="$PACKAGES clang libclang-rt-14-dev" ;;
    package) PACKAGES="$PACKAGES dpkg-dev lintian appstream desktop-file-utils" ;;
    *) echo "unknown extra: $extra (bench, fuzz, package)" >&2; exit 2 ;;
  esac
done
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  $SUDO apt-get update -q
  # shellcheck disable=SC2086
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
fi

# "locale -a" spells de_DE.UTF-8 as de_DE.utf8.
normalised() { echo "$1" | tr 'A-Z' 'a-z' | tr -d '-'; }
available=$(locale -a 2>/dev/null | tr 'A-Z' 'a-z' | tr -d '-')
ungenerated=""
for l in $LOCALES; do
  echo "$available" | grep -qx "$(normalised "$l")" || ungenerated="$ungenerated $l"
done
[ -z "$ungenerated" ] && exit 0
echo "Generating locales:$ungenerated"
for l in $ungenerated; do
  if grep -q "^# *$l UTF-8" /etc/locale.gen; then
    $SUDO sed -i "s/^# *$l UTF-8/$l UTF-8/" /etc/locale.gen
  elif ! grep -q "^$l UTF-8" /etc/locale.gen; then
    echo "$l UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
  fi
done
$SUDO locale-gen
