#!/usr/bin/env bash
# Installs what is missing, builds the editor in a release tree and starts it. The arguments go
# to the program: a preset file to open.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$root/build/release" -j "$(nproc)" --target morvik-zu49-editor
exec "$root/build/release/app/morvik-zu49-editor" "$@"
