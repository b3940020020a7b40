#!/usr/bin/env bash
# Builds the benchmarks in a release tree and runs them; each prints its ratios.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j "$(nproc)" --target transfer_bench editor_page_bench editor_window_bench startup_bench
build/release/bench/transfer_bench
build/release/bench/editor_page_bench
# The window and start-up benchmarks need a display: a virtual one when there is none.
with_display() {
    if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1600x1000x24" "$@"; fi
}
with_display build/release/bench/editor_window_bench
with_display build/release/bench/startup_bench build/release/app/morvik-zu49-editor build/release/bench/startup_baseline
