"""Reads SVG emoji from an icon set in IconifyJSON form (the `icons.json` of
an `@iconify-json/*` npm package) and places them in our own SVG documents."""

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
        self._uses = 0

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
        self._uses += 1
        tag = f"e{self._uses}_"
        ids = set(re.findall(r'id="([^"]+)"', body))
        for old in sorted(ids, key=len, reverse=True):
            body = re.sub(rf'id="{re.escape(old)}"', f'id="{tag}{old}"', body)
            body = re.sub(rf'url\(#{re.escape(old)}\)', f'url(#{tag}{old})', body)
            body = re.sub(rf'href="#{re.escape(old)}"', f'href="#{tag}{old}"', body)
        return body

    def place(self, name, x, y, size, flip=False, opacity=1.0):
        """SVG of the icon `name` drawn into the square (x, y, size)."""
        body, (left, top, w, h), own_flip = self._resolve(name)
        body = self._unique_ids(body)
        if own_flip ^ flip:
            body = f'<g transform="translate({2 * left + w} 0) scale(-1 1)">{body}</g>'
        alpha = "" if opacity >= 1 else f' opacity="{opacity}"'
        return (f'<svg x="{x:g}" y="{y:g}" width="{size:g}" height="{size:g}" '
                f'viewBox="{left} {top} {w} {h}"{alpha}>{body}</svg>')
