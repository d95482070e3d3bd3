#!/usr/bin/env bash
# Builds the Debian package (Release, without tests) in build/deb with the
# distribution's build flags and checks the package's own desktop entry,
# AppStream metainfo and the package itself with their validators. Fails on
# any error or warning they report and on any hardening tag of lintian.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/deb"
cd "$root"
# The flags of a Debian package build: stack protector, fortified functions,
# read-only relocations bound at start (relro, now), position-independent
# code. The optimisation level is theirs too; Release only adds NDEBUG.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKOG_BUILD_TESTS=OFF -DKOG_SANITIZE=OFF \
      -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
      -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
      -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target kog kog_icons kog_docs
rm -f "$build"/quellwerk-kog_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/quellwerk-kog_*.deb)"
# The files as the package installs them.
tree="$build/deb-contents"
rm -rf "$tree"
dpkg-deb -x "$deb" "$tree"
echo "== desktop-file-validate"
# It ends with success after hints; a hint fails here too.
hints="$(desktop-file-validate "$tree/usr/share/applications/de.quellwerk.kog.desktop" 2>&1)" || true
if [[ -n "$hints" ]]; then echo "$hints"; exit 1; fi
echo "== appstreamcli validate --pedantic"
appstreamcli validate --pedantic --no-net "$tree/usr/share/metainfo/de.quellwerk.kog.metainfo.xml"
echo "== lintian --pedantic $(basename "$deb")"
lintian_args=(--pedantic --display-info --fail-on error,warning)
if [[ $(id -u) -eq 0 ]]; then lintian_args+=(--allow-root); fi
lintian "${lintian_args[@]}" "$deb" | tee "$build/lintian.log"
if grep -E 'hardening-|binary-has-unneeded-section|unstripped-binary' "$build/lintian.log"; then
  echo "lintian: the executable is not built and stripped like a Debian package (tags above)"
  exit 1
fi
echo "package checks passed: $deb"
