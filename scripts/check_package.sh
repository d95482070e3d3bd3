#!/usr/bin/env bash
# Builds the Debian package (Release, without tests) in build/deb and checks
# the desktop entry, the AppStream metainfo and the package with their
# validators. Fails on any error the validators report.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/deb"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKOG_BUILD_TESTS=OFF -DKOG_SANITIZE=OFF \
      -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target kog kog_icons kog_docs
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/quellwerk-kog_*.deb)"
echo "== desktop-file-validate"
desktop-file-validate "$root/dist/de.quellwerk.kog.desktop"
echo "== appstreamcli validate"
appstreamcli validate --no-net "$root/dist/de.quellwerk.kog.metainfo.xml"
echo "== lintian $(basename "$deb")"
lintian_args=(--fail-on error)
if [[ $(id -u) -eq 0 ]]; then lintian_args+=(--allow-root); fi
lintian "${lintian_args[@]}" "$deb"
echo "package checks passed: $deb"
