#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, once, and any
# further packages named as arguments (the developer scripts use that). The reader
# window needs no more at run time than Qt's libraries, which bring the X11 platform
# plugin, Qt's translations, which put Qt's own buttons and dialogs in the
# interface language, and the Noto fonts, which draw all seven languages, Japanese
# included. The Debian package takes dpkg-shlibdeps (dpkg-dev) and file to find
# its dependencies, and lintian to check it.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config ccache googletest libgtest-dev
          libbenchmark-dev clang libclang-rt-14-dev
          qt6-base-dev qt6-translations-l10n libgl-dev fonts-liberation2 fonts-noto-core
          fonts-noto-cjk desktop-file-utils appstream shared-mime-info libxml2-utils
          libglib2.0-bin mandoc bash-completion dpkg-dev file lintian "$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
