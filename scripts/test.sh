#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# warnings as errors, and runs every test; then builds the thread tests alone
# with ThreadSanitizer and runs them once.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZMT_SANITIZE=address -DZMT_WARNINGS_AS_ERRORS=ON
cmake --build build-test -j"$(nproc)"
ctest --test-dir build-test --output-on-failure -j"$(nproc)"

cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZMT_SANITIZE=thread -DZMT_BUILD_DESKTOP=OFF \
  -DZMT_WARNINGS_AS_ERRORS=ON
cmake --build build-tsan -j"$(nproc)" --target thread_tests
ctest --test-dir build-tsan --output-on-failure -j"$(nproc)" -L threads --no-tests=error
