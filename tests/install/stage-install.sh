# Sourced by the install checks. stage_install <build folder> installs the build with prefix
# /usr under a temporary DESTDIR and sets work (a temporary folder, removed at exit), root
# (the staged /usr) and share.
export LC_ALL=C.UTF-8

fail() { echo "FAIL: $*" >&2; exit 1; }

stage_install() {
  local build=$1
  work=$(mktemp -d)
  # cmake --install writes the build's install_manifest.txt, the list README's uninstall
  # command reads: a real install's list must survive this staged one.
  manifest=$build/install_manifest.txt
  saved=""
  if [ -e "$manifest" ]; then
    saved=$work/manifest
    cp "$manifest" "$saved"
  fi
  trap restore_install EXIT
  DESTDIR=$work/root cmake --install "$build" --prefix /usr >/dev/null
  root=$work/root/usr
  share=$root/share
}

restore_install() {
  if [ -n "$saved" ]; then cp "$saved" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$work"
}
