#!/usr/bin/env bash
# check-install.sh <build folder> <application id> <MIME type>
# Installs the build under a temporary DESTDIR and validates what a desktop reads from it.
set -euo pipefail
build=$1 id=$2 mime=$3
# shellcheck source=tests/install/stage-install.sh
source "$(dirname "$0")/stage-install.sh"
stage_install "$build"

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

# What a desktop's file manager shows: gio finds the type of a container by its name, in any
# letter case, and of one without an extension by its first bytes. It reads the MIME
# databases under XDG_DATA_HOME and XDG_DATA_DIRS, so both point into the stage alone (a
# real install of the type must not stand in for a broken staged one); no GIO modules.
files=$work/files
mkdir "$files" "$work/empty"
printf 'password\n' >"$work/password"
head -c 1000 /dev/urandom >"$work/plain"
"$root/bin/qmx" encrypt --password-file "$work/password" -o "$files/a.qmx" "$work/plain" ||
  fail "the staged qmx cannot make a container"
cp "$files/a.qmx" "$files/noext"
head -c 1000 /dev/zero >"$files/B.QMX"
content_type() {
  XDG_DATA_HOME=$work/empty XDG_DATA_DIRS=$share GIO_USE_VFS=local GIO_MODULE_DIR=$work/empty \
    gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}
for file in a.qmx noext B.QMX; do
  type=$(content_type "$files/$file") || fail "gio info fails on $file"
  [ "$type" = "$mime" ] || fail "gio gives $file the type '$type', not $mime"
done
echo "The staged install validates."
