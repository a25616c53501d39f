#!/usr/bin/env python3
"""Puts the window tests' screenshots of every screen and panel side by side
in one PNG, for reviewing the game's look at a glance. The screenshots are
the style tour's (<build>/e2e-artifacts/style-*.png, written by
tests/e2e/style_tour_window_test.cpp), in name order, each captioned with
its name. The sheet is an SVG embedding them, rasterised by rsvg-convert
(librsvg2-bin).

    python3 tools/contact-sheet/make_contact_sheet.py [--build build] [--out FILE] [--columns 6]
"""

import argparse
import base64
import html
import pathlib
import subprocess
import sys

THUMB_W, THUMB_H, GAP, CAPTION = 270, 480, 16, 30


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", type=pathlib.Path, default=pathlib.Path("build"), help="the build tree")
    parser.add_argument("--out", type=pathlib.Path, help="default: <build>/e2e-artifacts/contact-sheet.png")
    parser.add_argument("--columns", type=int, default=6)
    args = parser.parse_args()
    shots = sorted((args.build / "e2e-artifacts").glob("style-*.png"))
    if not shots:
        sys.exit(f"no style-*.png under {args.build / 'e2e-artifacts'}: run the e2e tests first")
    out = args.out or args.build / "e2e-artifacts" / "contact-sheet.png"
    columns = min(args.columns, len(shots))
    rows = (len(shots) + columns - 1) // columns
    width = GAP + columns * (THUMB_W + GAP)
    height = GAP + rows * (THUMB_H + CAPTION + GAP)
    parts = []
    for i, shot in enumerate(shots):
        x = GAP + (i % columns) * (THUMB_W + GAP)
        y = GAP + (i // columns) * (THUMB_H + CAPTION + GAP)
        data = base64.b64encode(shot.read_bytes()).decode()
        name = html.escape(shot.stem.removeprefix("style-"))
        parts.append(f'<image x="{x}" y="{y}" width="{THUMB_W}" height="{THUMB_H}" '
                     f'preserveAspectRatio="xMidYMid meet" href="data:image/png;base64,{data}"/>'
                     f'<text x="{x + THUMB_W / 2}" y="{y + THUMB_H + 22}" text-anchor="middle" '
                     f'font-family="sans-serif" font-size="18" fill="#ffffff">{name}</text>')
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
           f'<rect width="{width}" height="{height}" fill="#2b2b33"/>{"".join(parts)}</svg>')
    subprocess.run(["rsvg-convert", "--format", "png", "--output", str(out)], input=svg.encode(), check=True)
    print(out)


if __name__ == "__main__":
    main()
