#!/usr/bin/env python3
"""Lays PNG pictures out on one sheet, each with its file name, so a person
can look at many of them at once.

    contact_sheet.py OUT.png FILE_OR_FOLDER... [--columns 10] [--cell 96]
                     [--first N] [--every K]
    contact_sheet.py --catalogue OUT_FOLDER [--size 48] [--size 128]

Pictures are shown at most `cell` pixels large (small ones at their own
size) on the window's grey, over a dark patch, so transparency and both
backgrounds of the program can be judged.

With --catalogue the sheets show every item and set picture under the
German names of the items and sets that use it (from tools/datagen), at
the sizes the program draws them: 48 px in the lists (from the smallest
stored picture at least that large, as the program picks it) and 128 px
in the panel.  One sheet per group and size goes into OUT_FOLDER: the
sets, then the items of each allocation, set-mates side by side in set
order, items of no set after them, paged.
"""

import argparse
import base64
import os
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_tools import read_header  # noqa: E402


def collect(paths):
    files = []
    for path in paths:
        if os.path.isdir(path):
            files += sorted(os.path.join(path, n) for n in os.listdir(path) if n.endswith(".png"))
        else:
            files.append(path)
    return files


def sheet_svg(files, columns, cell):
    label_h = 14
    pad = 8
    step_x, step_y = cell + pad, cell + label_h + pad
    rows = (len(files) + columns - 1) // columns
    width, height = columns * step_x + pad, rows * step_y + pad
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             f'width="{width}" height="{height}"><rect width="100%" height="100%" fill="rgb(160,160,164)"/>']
    for i, path in enumerate(files):
        x = pad + (i % columns) * step_x
        y = pad + (i // columns) * step_y
        w, h, _, _ = read_header(path)
        scale = min(1.0, cell / max(w, h))
        dw, dh = w * scale, h * scale
        with open(path, "rb") as f:
            data = base64.b64encode(f.read()).decode("ascii")
        parts.append(f'<rect x="{x + cell / 2}" y="{y}" width="{cell / 2}" height="{cell}" fill="#1b1b1d"/>')
        parts.append(f'<image x="{x + (cell - dw) / 2:.1f}" y="{y + (cell - dh) / 2:.1f}" width="{dw:.1f}" '
                     f'height="{dh:.1f}" xlink:href="data:image/png;base64,{data}"/>')
        name = os.path.basename(path)[:-4]
        if len(name) > 22:
            name = name[:21] + "…"
        parts.append(f'<text x="{x + cell / 2}" y="{y + cell + 11}" font-family="DejaVu Sans" font-size="9" '
                     f'text-anchor="middle" fill="#000">{escape(name)}</text>')
    parts.append("</svg>")
    return "".join(parts), width, height


ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CATALOGUE = os.path.join(ROOT, "assets", "pictures", "catalogue")


def read_rows(path):
    import csv
    with open(path, encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))


def stored_picture(name, size):
    """The stored file of `name` that the program scales to size x size:
    the smallest whose larger side is at least `size`, else the largest."""
    found = []
    for file in os.listdir(CATALOGUE):
        if file.startswith(name + "@") and file.endswith(".png"):
            w, h = (int(v) for v in file[len(name) + 1:-4].split("x"))
            found.append((max(w, h), file))
    if not found:
        raise SystemExit(f"no picture named {name}")
    found.sort()
    fitting = [f for f in found if f[0] >= size]
    return os.path.join(CATALOGUE, (fitting or found[-1:])[0][1])


def catalogue_groups():
    """[(group title, [(German label, picture name), ...]), ...]: the sets,
    then per allocation the items, set by set in set order, then the rest."""
    datagen = os.path.join(ROOT, "tools", "datagen")
    items = read_rows(os.path.join(datagen, "items.tsv"))
    sets = read_rows(os.path.join(datagen, "sets.tsv"))
    groups = [("sets", [(f"{s['name']} (Set)", s["icon"]) for s in sets])]
    set_order = {s["guid"]: i for i, s in enumerate(sets)}
    for allocation in ("Zoo", "Museum", "Botanica", "Pavilion"):
        mine = [i for i in items if i["allocation"] == allocation]
        mine.sort(key=lambda i: (i["set"] == "*", set_order.get(i["set"], 0),
                                 int(i["pos"] or 0), i["name"]))
        groups.append((allocation.lower(), [(i["name"], i["picture"]) for i in mine]))
    return groups


def label_lines(text, width_chars=20):
    """The label cut into at most two lines of about `width_chars`."""
    words, lines, line = text.split(), [], ""
    for word in words:
        if line and len(line) + 1 + len(word) > width_chars:
            lines.append(line)
            line = word
        else:
            line = f"{line} {word}".strip()
    lines.append(line)
    if len(lines) > 2:
        lines = [lines[0], " ".join(lines[1:])]
    return [l if len(l) <= width_chars + 2 else l[:width_chars + 1] + "…" for l in lines]


def labelled_sheet_svg(entries, size, columns):
    """SVG of (label, picture file) entries drawn at size x size."""
    cell_w = max(size, 112)
    label_h = 24
    pad = 6
    step_x, step_y = cell_w + pad, size + label_h + pad
    rows = (len(entries) + columns - 1) // columns
    width, height = columns * step_x + pad, rows * step_y + pad
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             f'width="{width}" height="{height}"><rect width="100%" height="100%" fill="rgb(240,240,240)"/>']
    for i, (label, path) in enumerate(entries):
        x = pad + (i % columns) * step_x
        y = pad + (i // columns) * step_y
        with open(path, "rb") as f:
            data = base64.b64encode(f.read()).decode("ascii")
        parts.append(f'<image x="{x + (cell_w - size) / 2}" y="{y}" width="{size}" height="{size}" '
                     f'preserveAspectRatio="none" xlink:href="data:image/png;base64,{data}"/>')
        for n, line in enumerate(label_lines(label)):
            parts.append(f'<text x="{x + cell_w / 2}" y="{y + size + 10 + n * 10}" font-family="DejaVu Sans" '
                         f'font-size="9" text-anchor="middle" fill="#000">{escape(line)}</text>')
    parts.append("</svg>")
    return "".join(parts), width, height


def render_svg(svg, out):
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as f:
        f.write(svg)
    try:
        subprocess.run(["rsvg-convert", "-o", out, f.name], check=True)
    finally:
        os.unlink(f.name)


def catalogue_sheets(out_folder, sizes, per_sheet):
    os.makedirs(out_folder, exist_ok=True)
    for size in sizes:
        columns = 10 if size <= 64 else 8
        for title, entries in catalogue_groups():
            for page, start in enumerate(range(0, len(entries), per_sheet), 1):
                chunk = [(label, stored_picture(name, size)) for label, name in entries[start:start + per_sheet]]
                svg, width, height = labelled_sheet_svg(chunk, size, columns)
                out = os.path.join(out_folder, f"{title}-{size}-{page}.png")
                render_svg(svg, out)
                print(f"{len(chunk)} pictures on {out} ({width} x {height})")


def main():
    if "--catalogue" in sys.argv:
        parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
        parser.add_argument("--catalogue", required=True, metavar="OUT_FOLDER")
        parser.add_argument("--size", type=int, action="append", help="48 and 128 unless given")
        parser.add_argument("--per-sheet", type=int, default=40)
        args = parser.parse_args()
        catalogue_sheets(args.catalogue, args.size or [48, 128], args.per_sheet)
        return
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out")
    parser.add_argument("paths", nargs="+")
    parser.add_argument("--columns", type=int, default=10)
    parser.add_argument("--cell", type=int, default=96)
    parser.add_argument("--first", type=int, default=0, help="skip this many pictures")
    parser.add_argument("--every", type=int, default=1, help="take every K-th picture")
    parser.add_argument("--count", type=int, default=60, help="at most this many pictures")
    args = parser.parse_args()
    files = collect(args.paths)[args.first::args.every][:args.count]
    if not files:
        raise SystemExit("no pictures")
    svg, width, height = sheet_svg(files, args.columns, args.cell)
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as f:
        f.write(svg)
    try:
        subprocess.run(["rsvg-convert", "-o", args.out, f.name], check=True)
    finally:
        os.unlink(f.name)
    print(f"{len(files)} pictures on {args.out} ({width} x {height})")


if __name__ == "__main__":
    main()
