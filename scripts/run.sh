#!/usr/bin/env bash
# Builds everything and starts the desktop program QEN-ZMT from its program
# directory (build/bin, beside the fitting programs).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZMT_BUILD_TESTS=OFF
cmake --build build -j"$(nproc)"
# Without a display the program runs on a virtual X server.
if [[ -n "${DISPLAY:-}" ]]; then
  exec build/bin/QEN-ZMT
else
  exec xvfb-run -a -s '-screen 0 1280x1024x24' build/bin/QEN-ZMT
fi
