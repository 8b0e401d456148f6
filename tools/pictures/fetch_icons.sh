#!/bin/sh
# Downloads the four icon sets the pictures are drawn from, as npm packages
# in IconifyJSON form, into a scratch folder, and prints that folder, which
# generate.py reads (--icons).  Nothing lands in the repository.
#   noto               Noto Emoji, Apache-2.0
#   openmoji           OpenMoji, CC BY-SA 4.0
#   game-icons         Game Icons, CC BY 3.0
#   fluent-emoji-flat  Fluent Emoji Flat, MIT
# The versions are pinned so the pictures come out the same on every run.
set -eu
dest=${1:-/tmp/velmora-icons}
mkdir -p "$dest"
for pinned in noto@1.2.9 openmoji@1.2.29 game-icons@1.2.4 fluent-emoji-flat@1.2.6; do
    set_name=${pinned%@*}
    version=${pinned#*@}
    if [ ! -f "$dest/$set_name/package/icons.json" ]; then
        mkdir -p "$dest/$set_name"
        (cd "$dest/$set_name" &&
            npm pack --silent "@iconify-json/$pinned" >/dev/null &&
            tar xzf "iconify-json-$set_name-$version.tgz")
    fi
done
echo "$dest"
