#!/bin/sh
# Builds a Release of Tarvolo and packs it as a Debian package,
# dist/tarvolo_<version>_amd64.deb: checked by the package test (files,
# dependencies, menu entry, AppStream data, the unpacked program) and by lintian.
# Install it with `sudo apt install ./dist/tarvolo_<version>_amd64.deb`.
set -e
cd "$(dirname "$0")/.."
scripts/setup.sh package

# Debian's hardening: stack protector, fortified functions, read-only relocations.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVO_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build build-package
rm -f dist/tarvolo_*.deb
tests/packaging/check_package.sh build-package dist
# Warnings kept on purpose are listed with their reasons in the README.
lintian --fail-on error --display-info dist/tarvolo_*.deb
echo "Written: $(ls dist/tarvolo_*.deb)"
