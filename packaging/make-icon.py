#!/usr/bin/env python3
"""Draws the program's icon: a small board of the puzzle on the window's maroon
background, its black corner cells, and in the middle four triangles whose long
sides enclose the aqua diamond of a solved board.

Writes icons/hicolor/scalable/apps/APP_ID.svg and, with rsvg-convert (Debian package
librsvg2-bin), the PNG sizes beside it. The results are committed, so building the
program needs neither this script nor the converter. Run it again after a change:

    python3 packaging/make-icon.py            # SVG and PNGs
    python3 packaging/make-icon.py --svg-only # SVG only (what the test compares)
"""

import argparse
import pathlib
import shutil
import subprocess
import sys

APP_ID = "io.github.tembarilox.Tembarilox"
SIZES = (16, 22, 24, 32, 48, 64, 128, 256)

MAROON = "#800000"
BLUE = "#0000ff"
AQUA = "#00ffff"

CELL = 48          # a board of 4 x 4 cells of this size, on a 256 x 256 canvas
ORIGIN = 32        # top left corner of the board
N = 4


def cell_rect(row, col, fill):
    x, y = ORIGIN + col * CELL, ORIGIN + row * CELL
    return f'<rect x="{x}" y="{y}" width="{CELL}" height="{CELL}" fill="{fill}"/>'


def svg():
    end = ORIGIN + N * CELL
    mid = ORIGIN + 2 * CELL
    lo, hi = ORIGIN + CELL, ORIGIN + 3 * CELL
    parts = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
        'viewBox="0 0 256 256">',
        f'<rect x="8" y="8" width="240" height="240" rx="36" fill="{MAROON}"/>',
        f'<rect x="{ORIGIN}" y="{ORIGIN}" width="{N * CELL}" height="{N * CELL}" fill="#ffffff"/>',
    ]
    for row, col in ((0, 0), (0, 3), (3, 0), (3, 3)):
        parts.append(cell_rect(row, col, "#000000"))
    # The middle 2 x 2 cells: aqua inside the diamond, blue triangles outside it.
    parts.append(f'<rect x="{lo}" y="{lo}" width="{2 * CELL}" height="{2 * CELL}" fill="{AQUA}"/>')
    for cx, cy in ((lo, lo), (hi, lo), (hi, hi), (lo, hi)):
        # The right angle sits in the block's corner; the long side runs from
        # the middle of one edge to the middle of the other.
        parts.append(f'<path d="M{cx} {cy}L{mid} {cy}L{cx} {mid}Z" fill="{BLUE}"/>')
    grid = []
    for i in range(N + 1):
        p = ORIGIN + i * CELL
        grid.append(f"M{p} {ORIGIN}V{end}M{ORIGIN} {p}H{end}")
    parts.append(f'<path d="{"".join(grid)}" stroke="#000000" stroke-width="4" '
                 'stroke-linecap="square" fill="none"/>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--svg-only", action="store_true", help="write the SVG only")
    parser.add_argument("--out", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parent / "icons" / "hicolor",
                        help="the hicolor folder to write into")
    args = parser.parse_args()

    scalable = args.out / "scalable" / "apps" / f"{APP_ID}.svg"
    scalable.parent.mkdir(parents=True, exist_ok=True)
    scalable.write_text(svg(), encoding="utf-8")
    if args.svg_only:
        return 0
    converter = shutil.which("rsvg-convert")
    if converter is None:
        print("rsvg-convert not found: apt-get install librsvg2-bin", file=sys.stderr)
        return 1
    for size in SIZES:
        png = args.out / f"{size}x{size}" / "apps" / f"{APP_ID}.png"
        png.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run([converter, "-w", str(size), "-h", str(size), "-o", str(png), str(scalable)],
                       check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
