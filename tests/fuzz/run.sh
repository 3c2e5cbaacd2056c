#!/usr/bin/env bash
# run.sh TARGET [SECONDS]: builds carom-fuzz and fuzzes one of the targets in corpus/, for ten minutes by default.
# What it learns and what it finds stay in build/fuzz/TARGET/. It needs the packages in tests/fuzz/packages.txt.
set -euo pipefail
cd "$(dirname "$0")/../.."
target=${1:?"Name a target: $(ls -m tests/fuzz/corpus)"}
work=build/fuzz/$target

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
mkdir -p "$work/corpus"
# A cloud save is refused past a megabyte, so inputs go up to that. Memory stays in bounds: an input that makes the game
# ask for much more than it holds is a finding.
length=()
[ "$target" = cloud-payload ] && length=(-max_len=1048576)
# The game's own complaints about the inputs are silenced; the sanitizers' reports are not.
exec build/fuzz/bin/carom-fuzz --target="$target" -dict="tests/fuzz/dictionaries/$target.dict" \
    -max_total_time="${2:-600}" -timeout=60 -rss_limit_mb=1024 -malloc_limit_mb=64 "${length[@]}" \
    -close_fd_mask=2 -print_final_stats=1 -artifact_prefix="$work/" \
    "$work/corpus" "tests/fuzz/corpus/$target"
