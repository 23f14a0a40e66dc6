#!/usr/bin/env bash
# Makes the Debian package quiralis-reader_<version>_<arch>.deb and prints its path.
#   package.sh           a Release build in build-release, then its package
#   package.sh <folder>  the package of that build as it stands (its binaries stripped)
# Everything but the path goes to standard error, so a caller can take the path.
set -euo pipefail
[ $# -eq 0 ] || build=$(realpath "$1")
cd "$(dirname "$0")/.."
scripts/deps.sh >&2

if [ $# -eq 0 ]; then
  build=$PWD/build-release
  # A compiler's new warning must not stop a release; the test builds keep them fatal.
  scripts/build.sh "$build" -DCMAKE_BUILD_TYPE=Release -DQMX_BUILD_TESTS=OFF \
    -DQMX_WERROR=OFF >&2
else
  # Nothing stale goes into a package; a build that is up to date costs no compile.
  cmake --build "$build" -j2 >&2
fi

# CPack's install rewrites the build's install manifest with the package's paths;
# the list README's uninstall command reads must stay that of the last real install.
manifest=$build/install_manifest.txt
kept=""
if [ -e "$manifest" ]; then
  kept=$(mktemp)
  cp "$manifest" "$kept"
fi
restore() {
  if [ -n "$kept" ]; then cp "$kept" "$manifest"; rm -f "$kept"; else rm -f "$manifest"; fi
  rm -f "$build"/install_manifest_debian-doc.txt
}
trap restore EXIT

rm -f "$build"/quiralis-reader_*.deb
(cd "$build" && cpack -G DEB) >&2
ls "$build"/quiralis-reader_*.deb
