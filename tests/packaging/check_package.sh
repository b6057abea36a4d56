#!/bin/sh
# The package test: packs the build in BUILD_DIR as the Debian package (its
# install step only, no new build), unpacks it into a temporary root with
# dpkg-deb -x and checks what a user gets: the files, the declared
# dependencies, the menu entry and AppStream data, and the unpacked program.
# With KEEP_DIR a package that passes is moved there (scripts/package.sh).
set -eu
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 BUILD_DIR [KEEP_DIR]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
for tool in cpack dpkg-deb dpkg-shlibdeps objdump appstreamcli desktop-file-validate; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is missing: run scripts/setup.sh package" >&2
    exit 1
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! cpack --config "$build/CPackConfig.cmake" -B "$work/pack" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  exit 1
fi
deb=$(find "$work/pack" -maxdepth 1 -name 'tarvolo_*.deb')
root="$work/root"
dpkg-deb -x "$deb" "$root"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
depends=$(dpkg-deb -f "$deb" Depends)

# A program started from the package as a user would, with no display at all.
unpacked_tarvo() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/tarvo" "$@"
}

named_by_version() {
  [ "$(basename "$deb")" = "tarvolo_${version}_amd64.deb" ] &&
    [ "$(dpkg-deb -f "$deb" Version)" = "$version" ]
}

# The fixed files and every help page of the source tree; nothing else, so
# no copy of Qt's translations either.
holds_its_files() {
  {
    cat "$here/expected_files.txt"
    (cd "$source_dir/resources/help" && find . -type f | sed 's|^\.|./usr/share/doc/tarvolo/help|')
  } | LC_ALL=C sort >"$work/expected"
  (cd "$root" && find . ! -type d | LC_ALL=C sort) | diff -u "$work/expected" -
}

owned_by_root() {
  dpkg-deb -c "$deb" | awk '$2 != "root/root" { print; bad = 1 } END { exit bad }'
}

# The Debian package that holds a library the loader finds by this name.
package_of_library() {
  path=$(ldconfig -p | awk -v name="$1" '$1 == name && /x86-64/ { print $NF; exit }')
  [ -n "$path" ] || { echo "no library $1 on this system"; return 1; }
  { dpkg -S "$path" || dpkg -S "/usr$path"; } 2>/dev/null | head -n 1 | cut -d: -f1
}

# Every library the two programs link is declared, as dpkg-shlibdeps finds
# them, and so are Qt's German texts, which nothing links.
declares_what_it_needs() {
  declared=$(echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/[ :(].*//')
  missing=""
  for library in $(for program in "$root"/usr/bin/*; do
    objdump -p "$program" | awk '$1 == "NEEDED" { print $2 }'
  done | sort -u); do
    package=$(package_of_library "$library") || { echo "$package"; return 1; }
    echo "$declared" | grep -qx "$package" || missing="$missing $package ($library)"
  done
  echo "$declared" | grep -qx qt6-translations-l10n || missing="$missing qt6-translations-l10n"
  [ -z "$missing" ] || { echo "Depends: $depends"; echo "missing:$missing"; return 1; }
}

menu_entry_is_valid_under_office() {
  desktop=$root/usr/share/applications/tarvolo.desktop
  desktop-file-validate "$desktop" && grep -q '^Categories=\(.*;\)\?Office;' "$desktop"
}

appstream_data_is_valid() {
  appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
}

# The release in the AppStream data is this version, with a date.
appstream_release_is_this_version() {
  grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\"" \
    "$root"/usr/share/metainfo/*.metainfo.xml
}

program_tells_its_version() {
  answer=$(unpacked_tarvo --version)
  echo "$answer"
  [ "$answer" = "Tarvolo $version" ]
}

# German headings come from Qt's translations on the system, not from the package.
program_helps_in_german() {
  answer=$(unpacked_tarvo --help)
  echo "$answer"
  echo "$answer" | grep -q '^Aufruf: ' && echo "$answer" | grep -q '^Optionen:$' &&
    echo "$answer" | grep -q -- '--data-dir <Ordner>'
}

passed=0
failed=0
check() {
  if "$1" >"$work/out" 2>&1; then
    passed=$((passed + 1))
    echo "ok   $1"
  else
    failed=$((failed + 1))
    echo "FAIL $1"
    sed 's/^/     /' "$work/out"
  fi
}

echo "Package $(basename "$deb") of $build"
check named_by_version
check holds_its_files
check owned_by_root
check declares_what_it_needs
check menu_entry_is_valid_under_office
check appstream_data_is_valid
check appstream_release_is_this_version
check program_tells_its_version
check program_helps_in_german
echo "package: $passed passed, $failed failed"
[ "$failed" -eq 0 ] || exit 1
if [ $# -eq 2 ]; then
  mkdir -p "$2"
  mv "$deb" "$2/"
fi
