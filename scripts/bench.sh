#!/usr/bin/env bash
# Builds the benchmarks in a release tree and runs them; each prints its ratios.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j "$(nproc)" --target transfer_bench editor_page_bench editor_window_bench
build/release/bench/transfer_bench
build/release/bench/editor_page_bench
# The window benchmark needs a display: a virtual one when there is none.
if [ -n "${DISPLAY:-}" ]; then
    build/release/bench/editor_window_bench
else
    xvfb-run -a -s "-screen 0 1600x1000x24" build/release/bench/editor_window_bench
fi
