#!/usr/bin/env bash
# Builds everything and starts the main job.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZMT_BUILD_TESTS=OFF
cmake --build build -j"$(nproc)"
# Until the desktop program stands, the main job is ZMT_EXP on the ready
# exponential job, run in a scratch copy of it beside the executables.
job=build/bin
cp examples/exponential/Function.dat examples/exponential/ZMT.dat "$job"/
(cd "$job" && ./ZMT_EXP </dev/null)
cat "$job"/RESULTS
