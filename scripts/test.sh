#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# warnings as errors, and runs every test; then builds the thread tests alone
# with ThreadSanitizer and runs them once; then builds everything, tests
# included, and the fuzz targets with clang, warnings as errors, and runs each
# fuzz target for a minute. The tests are only compiled there, so that clang's
# warnings cover them too; the first build runs them.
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

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DZMT_FUZZ=ON -DZMT_BUILD_TESTS=ON \
  -DZMT_WARNINGS_AS_ERRORS=ON
cmake --build build-fuzz -j"$(nproc)"
bash scripts/fuzz-briefly.sh build-fuzz 60
