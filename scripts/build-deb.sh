#!/usr/bin/env bash
# Builds the Debian package of the viewer in Release and prints its path.
# dpkg-shlibdeps (dpkg-dev) works out the libraries it depends on; it asks
# file(1) which installed files are programs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh dpkg-dev file
# Packing installs only what has install rules, so only the program is built.
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build build-release -j"$(nproc)" --target VelmoraItemSets
(cd build-release && cpack -G DEB >/dev/null)
deb=$(ls -t build-release/velmora-item-sets_*.deb | head -n1)
dpkg-deb --field "$deb" Package Version Depends
echo "$(pwd)/$deb"
