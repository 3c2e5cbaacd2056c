#!/usr/bin/env bash
# Formats the C++ files that differ from the last commit. --all formats every file; --check only reports.
set -euo pipefail
cd "$(dirname "$0")/.."

every_file() { find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0; }
changed_files() {
    git diff -z --name-only --diff-filter=d HEAD -- '*.h' '*.cpp'
    git ls-files -z --others --exclude-standard -- '*.h' '*.cpp'
}
format() { xargs -0 -r -n 32 -P "$(nproc)" clang-format "$@"; }

case "${1:-}" in
    --check) every_file | format --dry-run --Werror ;;
    --all) every_file | format -i ;;
    *) changed_files | format -i ;;
esac
