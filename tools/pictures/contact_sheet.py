#!/usr/bin/env python3
"""Lays PNG pictures out on one sheet, each with its file name, so a person
can look at many of them at once.

    contact_sheet.py OUT.png FILE_OR_FOLDER... [--columns 10] [--cell 96]
                     [--first N] [--every K]

Pictures are shown at most `cell` pixels large (small ones at their own
size) on the window's grey, over a dark patch, so transparency and both
backgrounds of the program can be judged.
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


def main():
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
