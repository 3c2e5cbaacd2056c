#!/usr/bin/env bash
# Lets the monkey play for hours of game time: a quarter of an hour for each seed, with a restart in it, as a new, a
# mid-game and a finished player in turn, on several screens and in several countries.
#
#   tools/soak.sh HOURS [FIRST_SEED [carom-playtest options]]
#
# BUILD names the build folder (build/sanitize for the sanitizers), and JOBS how many play at once.
set -euo pipefail

hours=${1:?usage: tools/soak.sh HOURS [FIRST_SEED [carom-playtest options]]}
first=${2:-1}
runs=$((hours * 4))
export playtest=${BUILD:-$(dirname "$0")/../build}/bin/carom-playtest

# Writes the popups that the monkey saw; or, on standard error, the failure and how to repeat it.
play() {
    local seed=${*: -1} output
    local starts=('' 'progress 250\n' 'progress 1000\n') sizes=(720x1280 1080x2400 1200x1600 720x1600)
    local locales=(en_US ko_KR de_DE ja_JP th_TH)
    local script="${starts[seed % 3]}monkey 600\nrestart\nmonkey 300\nprint seen\n"
    local command=("$playtest" "${@:1:$#-1}" --seed "$seed" --size "${sizes[seed % 4]}" --locale "${locales[seed % 5]}" -)
    if output=$(printf '%b' "$script" | "${command[@]}" 2>&1); then
        echo "${output##*$'\n'}"
    else
        printf "FAILED: printf '%s' | %s\n%s\n\n" "$script" "${command[*]}" "$output" >&2
        return 1
    fi
}
export -f play

seq "$first" $((first + runs - 1)) | xargs -n 1 -P "${JOBS:-$(nproc)}" bash -c 'play "$@"' play "${@:3}" |
    tr ' ' '\n' | sort | uniq -c | awk -v runs="$runs" '{ print $2 " in " $1 " of " runs " runs" }'
echo "$hours hours without a fault"
