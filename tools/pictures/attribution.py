#!/usr/bin/env python3
"""Keeps the per-source picture lists of assets/pictures/ATTRIBUTION.md true.

Every picture made from a third-party icon set must be named under that set's
licence; a CC BY-SA set also makes the pictures derived from it CC BY-SA. The
lists stand between markers in ATTRIBUTION.md:

    <!-- pictures:gi -->...<!-- /pictures -->   recipes using Game Icons
    <!-- pictures:om -->...<!-- /pictures -->   recipes using OpenMoji
    <!-- pictures:fl -->...<!-- /pictures -->   recipes using Fluent Emoji Flat
    <!-- files:om -->...<!-- /files -->         the PNG files under CC BY-SA

Usage: attribution.py          rewrite the lists from the recipe tables
       attribution.py --check  exit 1 when a list is not current
"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ATTRIBUTION = ROOT / "assets/pictures/ATTRIBUTION.md"
CATALOGUE = ROOT / "tools/pictures/catalogue_mapping.tsv"
WINDOW = ROOT / "tools/pictures/window_pictures.tsv"
WRAPPERS = ("in-frame:", "in-bottle:")


def sources_of(subject):
    """The icon-set prefixes a recipe's subject draws on ("gi", "om", "fl")."""
    found = set()
    for part in subject.split("+"):
        name = part.split()[0] if part.split() else ""
        for wrapper in WRAPPERS:
            if name.startswith(wrapper):
                name = name[len(wrapper):]
        if ":" in name:
            found.add(name.split(":", 1)[0])
    return found


def recipes():
    """(picture name, subject) of every catalogue entry and window picture."""
    rows = []
    for table, name_col, subject_col in ((CATALOGUE, 0, 2), (WINDOW, 0, 4)):
        for line in table.read_text(encoding="utf-8").splitlines():
            if not line or line.startswith("#"):
                continue
            cols = line.split("\t")
            name = cols[name_col]
            if table is WINDOW:
                name = "window/" + name
            rows.append((name, cols[subject_col]))
    return rows


def lists():
    by_source = {"gi": [], "om": [], "fl": []}
    for name, subject in recipes():
        for source in sources_of(subject):
            if source in by_source:
                by_source[source].append(name)
    return {source: sorted(names) for source, names in by_source.items()}


def rendered(text):
    current = lists()
    for source, names in current.items():
        body = f"({len(names)} pictures): " + ", ".join(names) + "."
        text = re.sub(rf"<!-- pictures:{source} -->.*?<!-- /pictures -->",
                      f"<!-- pictures:{source} -->{body}<!-- /pictures -->", text, flags=re.S)
    files = ", ".join(f"`{name}@*.png`" for name in current["om"] if not name.startswith("window/"))
    text = re.sub(r"<!-- files:om -->.*?<!-- /files -->", f"<!-- files:om -->{files}<!-- /files -->", text,
                  flags=re.S)
    return text


def main():
    text = ATTRIBUTION.read_text(encoding="utf-8")
    for marker in ("<!-- pictures:gi -->", "<!-- pictures:om -->", "<!-- pictures:fl -->", "<!-- files:om -->"):
        if marker not in text:
            sys.exit(f"{ATTRIBUTION}: marker {marker} is missing")
    new = rendered(text)
    if "--check" in sys.argv[1:]:
        if new != text:
            sys.exit(f"{ATTRIBUTION} does not name every picture under its source's licence; "
                     "run python3 tools/pictures/attribution.py")
        return
    ATTRIBUTION.write_text(new, encoding="utf-8")


if __name__ == "__main__":
    main()
