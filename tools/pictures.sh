#!/usr/bin/env bash
# Remakes the README's pictures, docs/pictures/game.png and more.png, from the plays in tools/pictures/ and a sheet of
# the first levels. BUILD names the build folder.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
bin=${BUILD:-$root/build}/bin
out=$root/docs/pictures
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

(cd "$work" && "$bin/carom-playtest" --size 720x1280 "$root/tools/pictures/game.play" >/dev/null)
(cd "$work" && "$bin/carom-playtest" --size 720x1280 "$root/tools/pictures/places.play" >/dev/null)
"$bin/carom-levels" sheet 1 8 "$work/levels.png"

# image FILE X Y WIDTH HEIGHT
image() {
    printf '<image x="%s" y="%s" width="%s" height="%s" preserveAspectRatio="none" xlink:href="data:image/png;base64,' \
        "$2" "$3" "$4" "$5"
    base64 -w0 "$work/$1"
    printf '"/>\n'
}

# svg WIDTH HEIGHT: the start of a picture on the game's ink.
svg() {
    printf '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="%s" height="%s">\n' "$1" "$2"
    printf '<rect width="100%%" height="100%%" fill="#1B1440"/>\n'
}

# Shots of 720 × 1280 drawn at half size, 12 apart.
{
    svg 1500 664
    x=12
    for shot in lobby volley rescue result; do
        image "$shot.png" "$x" 12 360 640
        x=$((x + 372))
    done
    printf '</svg>\n'
} >"$work/game.svg"

# The sheet is 2400 × 376, drawn 1476 wide.
{
    svg 1500 907
    x=12
    for place in 0 1 3 8; do
        image "place$place.png" "$x" 12 360 640
        x=$((x + 372))
    done
    image levels.png 12 664 1476 231
    printf '</svg>\n'
} >"$work/more.svg"

rsvg-convert "$work/game.svg" -o "$out/game.png"
rsvg-convert "$work/more.svg" -o "$out/more.png"
ls -l "$out"
