#!/usr/bin/env bash
# check-man-completion.sh <build folder> <completions folder, relative to the prefix>
#   <bash-completion's bash_completion>
# Installs the build under a temporary DESTDIR and checks its manual pages and qmx's
# bash completion where man and bash-completion look for them.
set -euo pipefail
build=$1 completions=$2 library=$3
# shellcheck source=tests/install/stage-install.sh
source "$(dirname "$0")/stage-install.sh"
stage_install "$build"

for page in qmx quiralis-reader; do
  manual=$share/man/man1/$page.1
  [ -f "$manual" ] || fail "no manual page man1/$page.1"
  # mandoc exits 0 on style hints; what is reported at warning level or worse fails.
  report=$(mandoc -T lint -W warning "$manual" 2>&1) || fail "mandoc: $report"
  [ -z "$report" ] || fail "mandoc: $report"
done

# bash-completion loads a command's completion from a file named after the command.
completion=$root/$completions/qmx
[ -f "$completion" ] || fail "no bash completion $completions/qmx"
registered=$(bash -c 'source "$1" && source "$2" && complete -p qmx' - "$library" "$completion") ||
  fail "the installed completion does not load"
[[ $registered == *" -F "*" qmx" ]] || fail "the installed completion registers '$registered'"
echo "The staged manual pages and completion are in place."
