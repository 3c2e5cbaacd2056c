#!/usr/bin/env bash
# Lets the bot play levels one after another, from the first, drawing as it goes, and prints every tenth level what the
# game holds: its nodes, bodies and textures, and its memory now and at most. They should level off.
#
#   tools/levels_in_a_row.sh [LEVELS [carom-playtest options]]
#
# BUILD names the build folder.
set -euo pipefail

levels=${1:-200}
playtest=${BUILD:-$(dirname "$0")/../build}/bin/carom-playtest
keys=(level nodes bodies textures memory peak-memory)

script() {
    echo 'pref localUserData {"isFirstPlay":false}'
    echo "draw 0.25"
    for ((level = 1; level <= levels; ++level)); do
        printf 'level %d\ntap UIPopupReady.m_btnPlay\nbot\n' "$level"
        if ((level % 10 == 0)); then printf 'print %s\n' "${keys[@]}"; fi
    done
}

script | "$playtest" "${@:2}" - | awk -v count="${#keys[@]}" '
    BEGIN {
        format = "%5s %6s %6s %8s %5s %7s %7s\n"
        printf format, "level", "nodes", "bodies", "textures", "MB", "peak MB", "cleared"
    }
    $0 == "clear" { ++cleared; next }
    $0 == "fail" { next }
    { row[++n] = $0 }
    n == count { printf format, row[1], row[2], row[3], row[4], row[5], row[6], cleared + 0; n = 0 }'
