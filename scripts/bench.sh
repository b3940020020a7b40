#!/usr/bin/env bash
# Builds the benchmarks in a release tree and runs them; each prints its ratios.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j "$(nproc)" --target transfer_bench editor_page_bench
build/release/bench/transfer_bench
build/release/bench/editor_page_bench
