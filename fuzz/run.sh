#!/usr/bin/env bash
# Fuzzes each reader for a given time with libFuzzer under ASan+UBSan (the "fuzz" preset, clang).
#   fuzz/run.sh [SECONDS] [TARGET...]   default: 60 seconds, every target, all in parallel
# New inputs go to build-fuzz/corpus/<target>, crashes to build-fuzz/artifacts/<target>/, the
# output to build-fuzz/<target>.log. Exits non-zero when any target found a crash, leak or hang.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(fuzz_save_form fuzz_settings_file fuzz_driver_line)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j5 --target "${targets[@]}"

pids=()
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/artifacts/$t"
  nice -n 10 "build-fuzz/fuzz/$t" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$t/" \
    "build-fuzz/corpus/$t" "fuzz/corpus/$t" >"build-fuzz/$t.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  if wait "${pids[$i]}"; then
    echo "${targets[$i]}: no crash in ${seconds} s ($(grep -o 'stat::number_of_executed_units: [0-9]*' "build-fuzz/${targets[$i]}.log"))"
  else
    echo "${targets[$i]}: FAILED, see build-fuzz/${targets[$i]}.log" >&2
    status=1
  fi
done
exit $status
