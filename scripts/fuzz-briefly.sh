#!/usr/bin/env bash
# Runs every fuzz target of a build folder made with ZMT_FUZZ, all at once,
# each for the given seconds on a copy of its seeds. Logs, grown corpora and
# findings go to <build folder>/fuzz-run/<target>/, never into the sources.
# Fails when a target is missing or finds a fault.
# Usage: scripts/fuzz-briefly.sh <build folder> <seconds>
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
seconds=$2
scratch=$build/fuzz-run
rm -rf "$scratch"

names=()
for seeds in tests/fuzz/*/corpus; do
  name=$(basename "$(dirname "$seeds")")
  if [[ ! -x $build/bin/fuzz_$name ]]; then
    echo "Fuzz target missing: $build/bin/fuzz_$name" >&2
    exit 1
  fi
  names+=("$name")
done

pids=()
for name in "${names[@]}"; do
  mkdir -p "$scratch/$name/corpus" "$scratch/$name/found"
  cp tests/fuzz/"$name"/corpus/* "$scratch/$name/corpus/"
  "$build/bin/fuzz_$name" -max_total_time="$seconds" -artifact_prefix="$scratch/$name/found/" \
    "$scratch/$name/corpus" >"$scratch/$name/log" 2>&1 &
  pids+=("$!")
done

failed=0
for i in "${!pids[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    echo "fuzz_$name: $(tail -n 1 "$scratch/$name/log")"
  else
    echo "fuzz_$name failed; its log and findings are in $scratch/$name/" >&2
    tail -n 40 "$scratch/$name/log" >&2
    failed=1
  fi
done
exit "$failed"
