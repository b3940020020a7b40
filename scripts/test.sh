#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite three times: a debug build
# (JUCE assertions and the leak detector on), the same under AddressSanitizer with
# UndefinedBehaviorSanitizer, and the engine and MIDI tests under ThreadSanitizer; last, each fuzz
# target a fixed number of runs in a clang build of its own. Every build treats a warning in the
# program's own code as an error.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"

run_suite() {
    local dir=$1; shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DZU_WERROR=ON "$@"
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" -L headless --output-on-failure -j "$jobs" --timeout 600
    if [ -n "$(ctest --test-dir "$dir" -L x11 -N | grep -E '^ +Test +#')" ]; then
        xvfb-run -a -s "-screen 0 1600x1000x24" ctest --test-dir "$dir" -L x11 --output-on-failure --timeout 600
    fi
    if [ -n "$(ctest --test-dir "$dir" -L wm -N | grep -E '^ +Test +#')" ]; then
        xvfb-run -a -s "-screen 0 1600x1000x24" tests/support/with-window-manager.sh \
            ctest --test-dir "$dir" -L wm --output-on-failure --timeout 600
    fi
}

run_suite build/debug
run_suite build/asan -DZU_SANITIZER=address -DZU_BUILD_BENCH=OFF
# TSan's shadow memory needs the address-space layout that randomisation may break.
setarch "$(uname -m)" -R bash -c "$(declare -f run_suite); jobs=$jobs; run_suite build/tsan -DZU_SANITIZER=thread -DZU_BUILD_GUI=OFF -DZU_BUILD_BENCH=OFF"
# The fuzz targets: clang's libFuzzer under AddressSanitizer, the engine and its targets only.
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZU_FUZZ=ON \
    -DZU_SANITIZER=address -DZU_BUILD_GUI=OFF -DZU_BUILD_BENCH=OFF -DZU_WERROR=ON
cmake --build build/fuzz -j "$jobs" --target fuzz_midi_input fuzz_preset_file
ctest --test-dir build/fuzz -L fuzz --output-on-failure --timeout 600
echo "All tests passed."
