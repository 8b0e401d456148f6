"""Reads SVG icons from icon sets in IconifyJSON form (the `icons.json` of
an `@iconify-json/*` npm package) and places them in our own SVG documents.

A recipe names an icon as "set:name" with one of the prefixes of
`IconSets.PREFIXES`, or as a bare name, which is a Noto emoji."""

import itertools
import os

# One counter for every placed icon, whichever set it comes from.
_placed = itertools.count(1)

import json
import re


class EmojiSet:
    def __init__(self, icons_json_path):
        with open(icons_json_path, encoding="utf-8") as f:
            data = json.load(f)
        self.prefix = data.get("prefix", "")
        self.icons = data["icons"]
        self.aliases = data.get("aliases", {})
        self.default_width = data.get("width", 16)
        self.default_height = data.get("height", 16)

    def has(self, name):
        return name in self.icons or name in self.aliases

    def _resolve(self, name):
        """Body, view box and horizontal flip of an icon or an alias of one."""
        flip = False
        seen = set()
        while name in self.aliases:
            if name in seen:
                raise KeyError(f"alias loop at {name}")
            seen.add(name)
            alias = self.aliases[name]
            flip ^= bool(alias.get("hFlip"))
            name = alias["parent"]
        if name not in self.icons:
            raise KeyError(f"emoji '{name}' is not in the set '{self.prefix}'")
        icon = self.icons[name]
        box = (icon.get("left", 0), icon.get("top", 0),
               icon.get("width", self.default_width),
               icon.get("height", self.default_height))
        return icon["body"], box, flip

    def _unique_ids(self, body):
        """Gives the ids of one placed icon a prefix of their own, so that
        several icons in one document never share a gradient or clip id."""
        tag = f"e{next(_placed)}_"
        ids = set(re.findall(r'id="([^"]+)"', body))
        for old in sorted(ids, key=len, reverse=True):
            body = re.sub(rf'id="{re.escape(old)}"', f'id="{tag}{old}"', body)
            body = re.sub(rf'url\(#{re.escape(old)}\)', f'url(#{tag}{old})', body)
            body = re.sub(rf'href="#{re.escape(old)}"', f'href="#{tag}{old}"', body)
        return body

    def place(self, name, x, y, size, flip=False, opacity=1.0, colour=None):
        """SVG of the icon `name` drawn into the square (x, y, size); `colour`
        fills the parts of a one-colour icon drawn in "currentColor"."""
        body, (left, top, w, h), own_flip = self._resolve(name)
        body = self._unique_ids(body)
        if own_flip ^ flip:
            body = f'<g transform="translate({2 * left + w} 0) scale(-1 1)">{body}</g>'
        alpha = "" if opacity >= 1 else f' opacity="{opacity}"'
        if colour:
            alpha += f' color="{colour}"'
        return (f'<svg x="{x:g}" y="{y:g}" width="{size:g}" height="{size:g}" '
                f'viewBox="{left} {top} {w} {h}"{alpha}>{body}</svg>')


class IconSets:
    """The icon sets of the pictures, each read from
    `<folder>/<package name>/package/icons.json` (see fetch_icons.sh)."""

    # Recipe prefix -> npm package name below @iconify-json/.
    PREFIXES = {
        "noto": "noto",
        "om": "openmoji",
        "gi": "game-icons",
        "fl": "fluent-emoji-flat",
    }
    DEFAULT = "noto"

    def __init__(self, folder):
        self.sets = {}
        for prefix, package in self.PREFIXES.items():
            path = os.path.join(folder, package, "package", "icons.json")
            if not os.path.isfile(path):
                raise SystemExit(f"missing icon set {package}: {path} (run fetch_icons.sh)")
            self.sets[prefix] = EmojiSet(path)

    def _split(self, name):
        prefix, _, rest = name.partition(":")
        if rest and prefix in self.sets:
            return self.sets[prefix], rest
        return self.sets[self.DEFAULT], name

    def has(self, name):
        icons, bare = self._split(name)
        return icons.has(bare)

    # Game Icons fill their whole square; drawn a little smaller they keep
    # the same margin as the emoji beside them.
    SILHOUETTE_SCALE = 0.86

    def place(self, name, x, y, size, flip=False, opacity=1.0, colour=None):
        icons, bare = self._split(name)
        if icons is self.sets["gi"]:
            inner = size * self.SILHOUETTE_SCALE
            x, y, size = x + (size - inner) / 2, y + (size - inner) / 2, inner
        return icons.place(bare, x, y, size, flip, opacity, colour)
