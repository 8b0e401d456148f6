#!/usr/bin/python3
"""Cuts the bundled Open Sans down to the characters a German program shows.

The full cuts in assets/fonts/source/ are the source; the subsets written to
assets/fonts/ are what the program registers at start. Registering a font makes
the font system scan every character the font maps, so a font of the ~250
characters below registers several times faster than the full one of ~880.

Kept: every character of Windows-1252 (Basic Latin, Latin-1 with the German
letters, the typographic quotes, dashes, ellipsis, euro sign), the zero-width
characters the data use, and every character found in the data files, the
window layouts, the sources and the licence texts the About box shows, so
that a new text with a new character is kept by the next run. Hinting, kerning
and every layout feature stay, so text looks and measures as before.

Usage: /usr/bin/python3 tools/fonts/subset.py   (Debian: python3-fonttools)
"""
import glob
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SOURCE = os.path.join(ROOT, "assets", "fonts", "source")
TARGET = os.path.join(ROOT, "assets", "fonts")

# Windows-1252 above ASCII, by code point.
CP1252_EXTRA = [0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039,
                0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122,
                0x0161, 0x203A, 0x0153, 0x017E, 0x0178]
ZERO_WIDTH = [0x200B, 0x200C, 0x200D, 0x2060, 0xFEFF]

# Texts the program shows: data, layouts, sources, licences.
TEXT_GLOBS = [
    "assets/data/XMLS/*.xml",
    "src/**/*.ui",
    "src/**/*.cpp",
    "src/**/*.h",
    "LICENSE",
    "assets/pictures/ATTRIBUTION.md",
    "assets/pictures/LICENSE-*.txt",
    "assets/fonts/LICENSE-*.txt",
    "assets/fonts/COPYRIGHT-*.txt",
]


def shown_characters():
    codes = set(range(0x20, 0x7F)) | set(range(0xA0, 0x100)) | set(CP1252_EXTRA) | set(ZERO_WIDTH)
    for pattern in TEXT_GLOBS:
        for path in glob.glob(os.path.join(ROOT, pattern), recursive=True):
            with open(path, encoding="utf-8") as text:
                codes |= {ord(c) for c in text.read() if ord(c) >= 0x20}
    return codes


def main():
    codes = shown_characters()
    sources = sorted(glob.glob(os.path.join(SOURCE, "*.ttf")))
    if not sources:
        sys.exit("no fonts in " + SOURCE)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.glyph_names = True
    options.legacy_kern = True
    options.hinting = True
    options.recalc_timestamp = False
    for source in sources:
        font = TTFont(source)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=sorted(codes & set(font.getBestCmap())))
        subsetter.subset(font)
        target = os.path.join(TARGET, os.path.basename(source))
        font.save(target)
        print(f"{os.path.basename(target)}: {len(font.getBestCmap())} characters, "
              f"{os.path.getsize(source)} -> {os.path.getsize(target)} bytes")
    missing = sorted(c for c in codes if all(c not in TTFont(s).getBestCmap() for s in sources))
    if missing:
        print("not in the source fonts either: " + " ".join(f"U+{c:04X}" for c in missing))


if __name__ == "__main__":
    main()
