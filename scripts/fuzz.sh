#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# in build-fuzz, then runs each for SECONDS (default 60) on a copy of its corpus, so that the
# corpus in the repository does not grow, as many at once as there are cores. Fails when any
# finds something; the input that caused it is kept in build-fuzz/findings/<target>/ (add it to
# fuzz/corpus/<name>/ once fixed).
#   scripts/fuzz.sh [SECONDS] [TARGET...]      TARGET: e.g. convert_fuzz (default: all)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
bash scripts/deps.sh

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVEX_BUILD_TESTS=OFF -DQUORVEX_BUILD_FUZZ=ON -DQUORVEX_GUI=OFF
cmake --build build-fuzz -j"$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Fuzzes one target for its time on a copy of its corpus; its running commentary goes to a log,
# and how it ended to $work/TARGET.status.
fuzz_target() {
  local target=$1 name=${1%_fuzz}
  local corpus="$work/$name" findings="build-fuzz/findings/$1"
  mkdir -p "$corpus" "$findings"
  cp -R "fuzz/corpus/$name/." "$corpus/"
  local options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
                 -artifact_prefix="$findings/")
  [ -f "fuzz/$name.dict" ] && options+=(-dict="fuzz/$name.dict")
  local status=0
  "build-fuzz/bin/$target" "${options[@]}" "$corpus" > "$findings/fuzz.log" 2>&1 || status=$?
  echo "$status" > "$work/$target.status"
}

# As many targets at once as there are cores, each fuzzing on one.
running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$(nproc)" ]; then
    wait -n
    running=$((running - 1))
  fi
  fuzz_target "$target" &
  running=$((running + 1))
done
wait

# Each target's closing figures, or on a finding the end of its log with the report.
failed=0
for target in "${targets[@]}"; do
  findings="build-fuzz/findings/$target"
  echo "== $target: ${seconds}s"
  if [ "$(cat "$work/$target.status")" = 0 ]; then
    grep -E '^(Done|stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb)' \
      "$findings/fuzz.log" || true
  else
    tail -n 60 "$findings/fuzz.log"
    echo "$target: finding kept in $findings/" >&2
    failed=1
  fi
done
exit "$failed"
