#!/usr/bin/env bash
# Times qmx in memory (tmpfs), several runs each, interleaved, in three series:
#  - large: qmx encrypt and decrypt of one file of random data, side by side with
#    openssl sha1, age and gpg on the same file;
#  - small: one qmx encrypt call over a folder of many small files of random data,
#    and one qmx decrypt call over their containers, side by side with cp -r of the
#    folder, since users hand qmx whole folders of small files at once and the cost
#    per file then weighs more than the bytes;
#  - pipe: the same large file through standard input and output: qmx encrypt -o - -
#    and gpg -c from stdin to stdout, with openssl sha1 from stdin as the floor; then
#    qmx decrypt -o - of the container as a file and from cat through a pipe, and
#    gpg -d from stdin. TMPDIR is the tmpfs work folder, so qmx's spool is in memory
#    too. age is left out: it reads its passphrase from the terminal, while stdin
#    carries the data. For cat | qmx the wall time is the pipeline's, the peak
#    memory and the user and system times qmx's alone.
# Prints medians, ranges, peak memory and the ratios of each series.
#
#   bench/run-file-bench.sh [SIZE_MIB] [RUNS]      (defaults: 1024 MiB, 5 runs)
#
# QMX_BENCH_SERIES picks the series: large, small or pipe alone; both (the default)
# runs large and small; all runs the three;
# QMX_BENCH_SMALL_COUNT the number of small files (default 1000);
# QMX_BENCH_SMALL_KIB the size of each, in KiB (default 4);
# QMX_BENCH_BUILD names the build folder (default build-bench in the repo);
# QMX_BENCH_DIR a tmpfs folder to work in (default a new one in /dev/shm).
# For example, the small series alone, quickly, and the pipe series on 1 GiB:
#   QMX_BENCH_SERIES=small bench/run-file-bench.sh 0 3
#   QMX_BENCH_SERIES=pipe bench/run-file-bench.sh 1024 5
# A developer tool: installs age, gnupg, time and openssl with apt-get if missing.
set -euo pipefail

size_mib=${1:-1024}
runs=${2:-5}
series=${QMX_BENCH_SERIES:-both}
small_count=${QMX_BENCH_SMALL_COUNT:-1000}
small_kib=${QMX_BENCH_SMALL_KIB:-4}
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${QMX_BENCH_BUILD:-$repo/build-bench}
passphrase="qmx bench passphrase"

check_options() {
    case $series in
    both | all | large | small | pipe) ;;
    *)
        echo "QMX_BENCH_SERIES must be both, all, large, small or pipe, not '$series'" >&2
        exit 64
        ;;
    esac
    local value
    for value in "$size_mib" "$runs" "$small_count" "$small_kib"; do
        if [[ ! $value =~ ^[0-9]+$ ]]; then
            echo "not a whole number: '$value'" >&2
            exit 64
        fi
    done
    if ((runs < 1)) || { uses_large_file && ((size_mib < 1)); } ||
        { runs_small && ((small_count < 1 || small_kib < 1)); }; then
        echo "runs, the file size and the small files' count and size must be positive" >&2
        exit 64
    fi
}

runs_large() { [[ $series == both || $series == all || $series == large ]]; }
runs_small() { [[ $series == both || $series == all || $series == small ]]; }
runs_pipe() { [[ $series == all || $series == pipe ]]; }
uses_large_file() { runs_large || runs_pipe; }

need_packages() {
    local missing=()
    [[ -x /usr/bin/time ]] || missing+=(time)
    if runs_large; then
        command -v age >/dev/null || missing+=(age)
        command -v script >/dev/null || missing+=(bsdutils)
    fi
    if uses_large_file; then
        command -v gpg >/dev/null || missing+=(gnupg)
        command -v openssl >/dev/null || missing+=(openssl)
    fi
    if ((${#missing[@]})); then
        echo "installing: ${missing[*]}"
        apt-get install -y "${missing[@]}" >/dev/null 2>&1 ||
            { apt-get update >/dev/null && apt-get install -y "${missing[@]}" >/dev/null; }
    fi
}

build_qmx() {
    if [[ ! -f $build/CMakeCache.txt ]]; then
        cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DQMX_BUILD_GUI=OFF -DQMX_BUILD_TESTS=OFF >/dev/null
    fi
    cmake --build "$build" -j2 --target qmx >/dev/null
    qmx=$build/app/cli/qmx
}

# Large: input, container, age and gpg outputs live at once, plus one decrypted copy.
# Pipe: input, container, gpg output, qmx's spool and one decrypted copy; with large
# too, its age output besides.
# Small: the folder, its cp -r copy, the encrypted copy with its containers, and the
# decrypted folder with its containers; tmpfs takes whole pages per file.
check_memory() {
    local need_kib=0
    if uses_large_file; then
        need_kib=$((size_mib * 1024 * 6))
    fi
    if runs_small; then
        local pages_kib=$(((small_kib + 3) / 4 * 4 + 4))
        need_kib=$((need_kib + small_count * pages_kib * 6))
    fi
    local avail_kib shm_kib
    avail_kib=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo)
    shm_kib=$(df -k --output=avail "$work" | tail -1)
    if ((avail_kib < need_kib || shm_kib < need_kib)); then
        echo "not enough memory: need ${need_kib} KiB free, have ${avail_kib} KiB" \
            "(tmpfs ${shm_kib} KiB)" >&2
        exit 1
    fi
}

make_workdir() {
    if [[ -n ${QMX_BENCH_DIR:-} ]]; then
        work=$QMX_BENCH_DIR
        mkdir -p "$work"
    else
        work=$(mktemp -d /dev/shm/qmx-bench.XXXXXX)
    fi
    if [[ $(stat -f -c %T "$work") != tmpfs ]]; then
        echo "$work is not on tmpfs" >&2
        exit 1
    fi
    trap cleanup EXIT
}

cleanup() {
    gpgconf --homedir "$work/gnupg" --kill gpg-agent >/dev/null 2>&1 || true
    rm -rf "${work:?}/data" "$work"/data.* "$work/gnupg" "$work/pass" "$work/times" \
        "$work/small"
    [[ -n ${QMX_BENCH_DIR:-} ]] || rmdir "$work" 2>/dev/null || true
}

# time_run NAME COMMAND...: runs it under /usr/bin/time, records wall microseconds, peak KiB
# and the user and system seconds.
time_run() {
    local name=$1 tfile="$work/times/$1.last"
    shift
    local start end
    start=$(date +%s%N)
    "$@"
    end=$(date +%s%N)
    local rss user sys
    rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$tfile")
    user=$(awk -F': ' '/User time/ {print $2}' "$tfile")
    sys=$(awk -F': ' '/System time/ {print $2}' "$tfile")
    echo "$(((end - start) / 1000)) $rss $user $sys" >>"$work/times/$name"
}

timed() { /usr/bin/time -v -o "$work/times/$1.last" "${@:2}"; }

# age reads its passphrase from the terminal only: give it a pty with script(1)
# and type the passphrase (twice when encrypting) into it.
age_on_pty() {
    local answers=$1
    shift
    printf '%s' "$answers" | script -q -e -c "$*" /dev/null >/dev/null
}

# Without compression: on random data it only costs time (on 64 MiB, gpg -c
# took 1.47 s of user time with its default compression, 0.38 s without).
gpg_args() {
    echo --homedir "$work/gnupg" --batch --yes --quiet --pinentry-mode loopback \
        --passphrase-file "$work/pass" --compress-algo none
}

one_round() {
    local p="$work/times"
    time_run qmx_encrypt timed qmx_encrypt \
        "$qmx" encrypt --password-file "$work/pass" --force -o "$work/data.qmx" "$work/data"
    time_run openssl_sha1 timed openssl_sha1 openssl sha1 "$work/data" >/dev/null
    time_run qmx_decrypt timed qmx_decrypt \
        "$qmx" decrypt --password-file "$work/pass" --force -o "$work/data.plain" "$work/data.qmx"
    check_same "$work/data.plain" qmx
    time_run age_encrypt age_on_pty "$passphrase"$'\n'"$passphrase"$'\n' \
        /usr/bin/time -v -o "$p/age_encrypt.last" age -p -o "$work/data.age" "$work/data"
    time_run age_decrypt age_on_pty "$passphrase"$'\n' \
        /usr/bin/time -v -o "$p/age_decrypt.last" age -d -o "$work/data.plain" "$work/data.age"
    check_same "$work/data.plain" age
    # shellcheck disable=SC2046
    time_run gpg_encrypt timed gpg_encrypt gpg $(gpg_args) -c -o "$work/data.gpg" "$work/data"
    # shellcheck disable=SC2046
    time_run gpg_decrypt timed gpg_decrypt gpg $(gpg_args) -d -o "$work/data.plain" "$work/data.gpg"
    check_same "$work/data.plain" gpg
}

# The tools see only standard input and output, but qmx decrypt's FILE, which it reads
# twice (check, then decipher); a container on stdin it spools first.
pipe_round() {
    local -x TMPDIR="$work"
    time_run pipe_qmx_encrypt timed pipe_qmx_encrypt \
        "$qmx" encrypt --password-file "$work/pass" -o - - <"$work/data" >"$work/data.qmx"
    time_run pipe_openssl_sha1 timed pipe_openssl_sha1 openssl sha1 <"$work/data" >/dev/null
    time_run pipe_qmx_dec_file timed pipe_qmx_dec_file \
        "$qmx" decrypt --password-file "$work/pass" -o - "$work/data.qmx" >"$work/data.plain"
    check_same "$work/data.plain" "qmx decrypt -o - FILE"
    time_run pipe_qmx_dec_stdin cat_into_qmx_decrypt
    check_same "$work/data.plain" "cat | qmx decrypt -o - -"
    # shellcheck disable=SC2046
    time_run pipe_gpg_encrypt timed pipe_gpg_encrypt gpg $(gpg_args) -c \
        <"$work/data" >"$work/data.gpg"
    # shellcheck disable=SC2046
    time_run pipe_gpg_decrypt timed pipe_gpg_decrypt gpg $(gpg_args) -d \
        <"$work/data.gpg" >"$work/data.plain"
    check_same "$work/data.plain" "gpg -d from stdin"
}

# A pipe, not a redirection: stdin must not be a seekable file.
cat_into_qmx_decrypt() {
    # shellcheck disable=SC2002
    cat "$work/data.qmx" | timed pipe_qmx_dec_stdin \
        "$qmx" decrypt --password-file "$work/pass" -o - - >"$work/data.plain"
}

make_small_files() {
    local src="$work/small/files" width
    mkdir -p "$src"
    width=$((${#small_count} > 4 ? ${#small_count} : 4))
    head -c "$((small_count * small_kib * 1024))" /dev/urandom |
        split -b "$((small_kib * 1024))" -d -a "$width" - "$src/f"
}

# Every run does the same work on fresh folders, with no output there yet: the cp -r
# copy, a copy of the originals encrypted in place, and a folder holding only their
# containers (decrypt -o names the output of a single file), decrypted in place. The
# copying and the checks stay outside the timings.
small_round() {
    local src="$work/small/files" copy="$work/small/copy" enc="$work/small/enc"
    local dec="$work/small/dec"
    rm -rf "$copy" "$enc" "$dec"
    time_run small_cp_r timed small_cp_r cp -r "$src" "$copy"
    rm -rf "$copy"
    cp -r "$src" "$enc"
    time_run small_qmx_encrypt timed small_qmx_encrypt \
        "$qmx" encrypt --password-file "$work/pass" --force "$enc"/*
    mkdir "$dec"
    mv "$enc"/*.qmx "$dec"/
    rm -rf "$enc"
    time_run small_qmx_decrypt timed small_qmx_decrypt \
        "$qmx" decrypt --password-file "$work/pass" --force "$dec"/*.qmx
    rm -f "$dec"/*.qmx
    # Also catches a missing or extra file, so a container that was not made shows too.
    if ! diff -rq "$src" "$dec" >&2; then
        echo "qmx gave back different small files" >&2
        exit 1
    fi
    rm -rf "$dec"
}

check_same() {
    if ! cmp -s "$work/data" "$1"; then
        echo "$2 gave back a different file" >&2
        exit 1
    fi
    rm -f "$1"
}

# median_of NAME [COLUMN]: the median of a column of the records (1: wall microseconds).
median_of() { awk -v c="${2:-1}" '{print $c}' "$work/times/$1" | sort -n | awk '{a[NR]=$1} END {
    if (NR % 2) print a[(NR + 1) / 2]; else print (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
peak_of() { awk '{print $2}' "$work/times/$1" | sort -n | tail -1; }
range_of() { awk '{print $1}' "$work/times/$1" | sort -n | awk 'NR == 1 {lo = $1} {hi = $1}
    END {printf "%.3f..%.3f", lo / 1e6, hi / 1e6}'; }

report() {
    local names=()
    if runs_large; then
        names+=(qmx_encrypt qmx_decrypt openssl_sha1 age_encrypt age_decrypt gpg_encrypt
            gpg_decrypt)
    fi
    if runs_small; then
        names+=(small_cp_r small_qmx_encrypt small_qmx_decrypt)
    fi
    if runs_pipe; then
        names+=(pipe_qmx_encrypt pipe_qmx_dec_file pipe_qmx_dec_stdin pipe_openssl_sha1
            pipe_gpg_encrypt pipe_gpg_decrypt)
    fi
    # The system time of writing a new file to tmpfs varies several-fold between identical
    # runs on a virtual machine; the user and system medians show where a slow run lost time.
    printf '\n%-18s %10s %18s %12s %8s %8s\n' tool "median s" "range s" "peak MiB" "user s" \
        "sys s"
    local n
    for n in "${names[@]}"; do
        printf '%-18s %10.3f %18s %12.1f %8.2f %8.2f\n' "$n" "$(awk -v u="$(median_of "$n")" \
            'BEGIN {print u / 1e6}')" "$(range_of "$n")" \
            "$(awk -v k="$(peak_of "$n")" 'BEGIN {print k / 1024}')" \
            "$(median_of "$n" 3)" "$(median_of "$n" 4)"
    done
    echo
    if runs_large; then
        ratio "qmx encrypt / openssl sha1" qmx_encrypt openssl_sha1
        ratio "qmx decrypt / openssl sha1" qmx_decrypt openssl_sha1
        ratio "age -p / qmx encrypt" age_encrypt qmx_encrypt
        ratio "age -d / qmx decrypt" age_decrypt qmx_decrypt
        ratio "gpg -c / qmx encrypt" gpg_encrypt qmx_encrypt
        ratio "gpg -d / qmx decrypt" gpg_decrypt qmx_decrypt
    fi
    if runs_small; then
        ratio "qmx encrypt $small_count / cp -r" small_qmx_encrypt small_cp_r
        ratio "qmx decrypt $small_count / cp -r" small_qmx_decrypt small_cp_r
    fi
    if runs_pipe; then
        ratio "pipe: qmx encrypt / openssl sha1" pipe_qmx_encrypt pipe_openssl_sha1
        ratio "pipe: qmx decrypt file / openssl sha1" pipe_qmx_dec_file pipe_openssl_sha1
        ratio "pipe: qmx decrypt stdin / openssl sha1" pipe_qmx_dec_stdin pipe_openssl_sha1
        ratio "pipe: qmx decrypt stdin / file" pipe_qmx_dec_stdin pipe_qmx_dec_file
        ratio "pipe: gpg -c / qmx encrypt" pipe_gpg_encrypt pipe_qmx_encrypt
        ratio "pipe: gpg -d / qmx decrypt file" pipe_gpg_decrypt pipe_qmx_dec_file
        ratio "pipe: gpg -d / qmx decrypt stdin" pipe_gpg_decrypt pipe_qmx_dec_stdin
    fi
}

ratio() {
    printf '%-38s %6.2f\n' "$1" "$(awk -v a="$(median_of "$2")" -v b="$(median_of "$3")" \
        'BEGIN {print a / b}')"
}

main() {
    check_options
    need_packages
    build_qmx
    make_workdir
    check_memory
    mkdir -p "$work/times"
    printf '%s\n' "$passphrase" >"$work/pass"
    if uses_large_file; then
        mkdir -p "$work/gnupg"
        chmod 700 "$work/gnupg"
        head -c "$((size_mib * 1024 * 1024))" /dev/urandom >"$work/data"
        echo "file: $size_mib MiB of random data"
    fi
    if runs_small; then
        make_small_files
        echo "small files: $small_count of $small_kib KiB of random data, one qmx call each way"
    fi
    echo "in $work; $runs runs; qmx from $build"
    echo "source: $(git -C "$repo" log -1 --format='%h %s' 2>/dev/null || echo "not a git tree")"
    echo "load before: $(uptime)"
    local r
    for ((r = 1; r <= runs; r++)); do
        if runs_large; then
            one_round
        fi
        if runs_small; then
            small_round
        fi
        if runs_pipe; then
            pipe_round
        fi
    done
    echo "load after:  $(uptime)"
    report
}

main
