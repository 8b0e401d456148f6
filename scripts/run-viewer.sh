#!/usr/bin/env bash
# Builds the viewer in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release
cmake --build build-release -j"$(nproc)" --target VelmoraItemSets
exec build-release/src/app/VelmoraItemSets
