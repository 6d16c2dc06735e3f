#!/usr/bin/env bash
# Installs what is missing, builds FarmDay (normal and sanitizer builds) and runs the whole suite.
#   ./test.sh               build both presets and run every test
#   ./test.sh --build-only  stop after building (binaries in build/)
#   ./test.sh --quick       the normal build only
set -euo pipefail
cd "$(dirname "$0")"

build_only=0
presets=(default asan)
for arg in "$@"; do
  case "$arg" in
    --build-only) build_only=1 ;;
    --quick) presets=(default) ;;
    *) echo "unknown option: $arg" >&2; exit 2 ;;
  esac
done

./scripts/install-deps
jobs=$(nproc)

for preset in "${presets[@]}"; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
done
((build_only)) && exit 0

status=0
for preset in "${presets[@]}"; do
  echo "== tests: $preset =="
  # The server suite runs against SQLite and against a throwaway PostgreSQL cluster.
  scripts/with-test-postgres ctest --preset "$preset" -j"$jobs" || status=1
done
exit $status
