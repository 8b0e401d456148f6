#!/bin/sh
# Downloads the Noto Emoji SVG set (Apache-2.0) as the npm package
# @iconify-json/noto into a scratch folder and prints the path of its
# icons.json, which generate.py reads.  Nothing lands in the repository.
set -eu
version=1.2.9
dest=${1:-/tmp/velmora-emoji}
mkdir -p "$dest"
cd "$dest"
if [ ! -f "package/icons.json" ]; then
    npm pack --silent "@iconify-json/noto@$version" >/dev/null
    tar xzf "iconify-json-noto-$version.tgz"
fi
echo "$dest/package/icons.json"
