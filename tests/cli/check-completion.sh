#!/usr/bin/env bash
# check-completion.sh <bash-completion's bash_completion> <qmx's completion>
# Completes a table of command lines as bash would and compares the candidates offered.
set -uo pipefail
export LC_ALL=C

# shellcheck source=/dev/null
source "$1" || { echo "FAIL: cannot load $1" >&2; exit 1; }
# shellcheck source=/dev/null
source "$2" || { echo "FAIL: cannot load $2" >&2; exit 1; }
complete=$(complete -p qmx 2>/dev/null)
function=$(sed -n 's/.* -F \([^ ]*\) .*/\1/p' <<<"$complete")
[[ -n $function ]] || { echo "FAIL: $2 registers no completion function for qmx" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
touch a.qmx B.QMX c.Qmx d.qmxold e.qmx.txt plain.txt pw ./-dash.qmx
mkdir sub folder.qmx
touch sub/x.qmx sub/y.txt

# The candidates for the line's last word, sorted, on one line. Bash splits the line at
# COMP_WORDBREAKS, which holds '=': "--password-file=p" is three words.
candidates() {
    local line=$1
    COMP_LINE=$line
    COMP_POINT=${#line}
    read -ra COMP_WORDS <<<"${line//=/ = }"
    [[ $line == *' ' ]] && COMP_WORDS+=('')
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    "$function" qmx "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort -u | paste -sd ' '
}

all='-dash.qmx B.QMX a.qmx c.Qmx d.qmxold e.qmx.txt folder.qmx plain.txt pw sub'
containers='-dash.qmx B.QMX a.qmx c.Qmx d.qmxold folder.qmx sub'

# expected candidates | command line
cases=(
    "--help --version decrypt decrypt-message encrypt encrypt-message verify|qmx "
    "encrypt encrypt-message|qmx en"
    "$all|qmx encrypt "
    "$containers|qmx decrypt "
    "$containers|qmx verify "
    "sub/x.qmx|qmx verify sub/"
    "B.QMX|qmx decrypt --force B"
    "--force --output --password-file -o|qmx encrypt -"
    "--output --password-file -o|qmx decrypt --force -"
    "--force --password-file|qmx encrypt -o out.qmx -"
    "--force --password-file|qmx decrypt --output out -"
    "--force -o --output|qmx decrypt --password-file pw -"
    "--force -o --output|qmx decrypt --password-file=pw -"
    "$all|qmx decrypt --password-file "
    "plain.txt pw|qmx decrypt --password-file=p"
    "$all|qmx decrypt -o "
    "$all|qmx encrypt --output "
    "$all|qmx encrypt-message --password-file "
    "$all|qmx encrypt --password-file pw "
    "-dash.qmx|qmx decrypt -- -"
    "|qmx verify -"
    "--password-file --viewer|qmx encrypt-message "
    "--password-file|qmx encrypt-message --viewer "
    "--viewer|qmx encrypt-message --password-file pw "
    "--password-file|qmx decrypt-message -"
    "|qmx --version "
    "|qmx unknown "
)

failures=0
for case in "${cases[@]}"; do
    expected=$(tr ' ' '\n' <<<"${case%%|*}" | sed '/^$/d' | sort -u | paste -sd ' ')
    line=${case#*|}
    actual=$(candidates "$line")
    if [[ $actual != "$expected" ]]; then
        echo "FAIL: '$line' offers [$actual], expected [$expected]" >&2
        failures=$((failures + 1))
    fi
done
((failures == 0)) || exit 1
echo "All ${#cases[@]} command lines complete as expected."
