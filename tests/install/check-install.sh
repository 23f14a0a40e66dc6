#!/usr/bin/env bash
# check-install.sh <build folder> <application id> <MIME type>
# Installs the build under a temporary DESTDIR and validates what a desktop reads from it.
set -euo pipefail
build=$1 id=$2 mime=$3
export LC_ALL=C.UTF-8

work=$(mktemp -d)
# cmake --install writes the build's install_manifest.txt, the list README's uninstall
# command reads: a real install's list must survive this staged one.
manifest=$build/install_manifest.txt
saved=""
if [ -e "$manifest" ]; then
  saved=$work/manifest
  cp "$manifest" "$saved"
fi
restore() {
  if [ -n "$saved" ]; then cp "$saved" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$work"
}
trap restore EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$work/root cmake --install "$build" --prefix /usr >/dev/null
root=$work/root/usr
share=$root/share

for program in quiralis-reader qmx; do
  [ -x "$root/bin/$program" ] || fail "bin/$program is not installed"
done

desktop=$share/applications/$id.desktop
[ -f "$desktop" ] || fail "no desktop entry $desktop"
# The validator exits 0 on warnings, which fail here too. Hints pass: it hints that
# Security would like Settings or System beside it, and a second main category would
# list the program twice in menus.
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
if grep -E ': (warning|error): ' <<<"$report"; then fail "desktop-file-validate complains"; fi
grep -qx "MimeType=$mime;" "$desktop" || fail "the desktop entry lacks MimeType=$mime;"
# The desktop ties a window to this entry by its application id (Wayland) or, on X11, by the
# instance name of WM_CLASS, which Qt takes from the program's file name.
strings -el "$root/bin/quiralis-reader" | grep -qx "$id" ||
  fail "quiralis-reader does not name its windows after $id"
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
grep -qx "StartupWMClass=$(basename "$program")" "$desktop" ||
  fail "StartupWMClass is not the program's file name $program"

metainfo=$share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo $metainfo"
appstreamcli validate --no-net --no-color "$metainfo" || fail "appstreamcli rejects $metainfo"

package=$share/mime/packages/$id.xml
[ -f "$package" ] || fail "no MIME package $package"
xmllint --noout "$package" || fail "xmllint rejects $package"

icons=$share/icons/hicolor
for icon in "scalable/apps/$id.svg" "scalable/mimetypes/${mime/\//-}.svg"; do
  [ -f "$icons/$icon" ] || fail "no icon $icon"
  xmllint --noout "$icons/$icon" || fail "xmllint rejects $icon"
done
for size in 16 24 32 48 256; do
  for icon in "apps/$id.png" "mimetypes/${mime/\//-}.png"; do
    [ -f "$icons/${size}x$size/$icon" ] || fail "no icon ${size}x$size/$icon"
  done
done

# Build the staged MIME database the way a package's trigger does, and read back what it
# registered: a glob without the case-sensitive flag, and the ten magic bytes.
XDG_DATA_DIRS=$share update-mime-database "$share/mime" || fail "update-mime-database rejects the package"
grep -qx "[0-9]*:$mime:\*\.qmx" "$share/mime/globs2" || fail "globs2 lacks $mime for *.qmx"
grep -qx "$mime" "$share/mime/types" || fail "the staged database lacks $mime"
LC_ALL=C grep -aq "\[[0-9]*:$mime\]" "$share/mime/magic" || fail "magic lacks $mime"
magic=$(printf '\x42\x96QMXENC\xf0\xe7')
LC_ALL=C grep -aqF "$magic" "$share/mime/magic" || fail "magic lacks the container's bytes"
echo "The staged install validates."
