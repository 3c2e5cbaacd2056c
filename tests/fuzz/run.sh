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
# The game's own complaints about the inputs are silenced; the sanitizers' reports are not.
exec build/fuzz/bin/carom-fuzz --target="$target" -dict="tests/fuzz/dictionaries/$target.dict" \
    -max_total_time="${2:-600}" -timeout=60 -close_fd_mask=2 -print_final_stats=1 -artifact_prefix="$work/" \
    "$work/corpus" "tests/fuzz/corpus/$target"
