#!/usr/bin/env python3
"""Renders the store's and the VIP panel's own pictures into
data/ComResources/UI/Store/ (their cards, plates and buttons are the shared
style's): the buy button of a price the player cannot pay (the style's
glossy button in the palette's "off" colours), the VIP progress bar, drawn
from hand-written SVG; the side menu's icons, the card, crown and video
icons from the game-icons.net set (@iconify-json/game-icons, CC BY 3.0)
and the two card advisers from Fluent Emoji Flat (@iconify-json/fluent-emoji-flat,
MIT), both installed from npm into a temporary folder that is removed
afterwards. rsvg-convert (librsvg2-bin) rasterises them.

    python3 tools/art/render_store_art.py [--icons DIR]   (DIR: a node_modules
    folder holding both icon sets)
"""

import argparse
import json
import pathlib
import shutil
import subprocess
import tempfile

from render_setting_art import render
from render_style_art import button as style_button

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "data" / "ComResources" / "UI" / "Store"
PACKAGES = ["@iconify-json/game-icons@1.2.4", "@iconify-json/fluent-emoji-flat@1.2.6"]


def gradient(name, top, bottom):
    return (f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def disc_icon(body, size, top, bottom, rim, fill="#ffffff", box=512):
    """An icon on a round glossy disc, as the settings popup's icons."""
    inner = size * 0.62
    scale = inner / box
    offset = (size - inner) / 2
    return ('<defs>' + gradient("disc", top, bottom) + '</defs>'
            f'<circle cx="{size / 2}" cy="{size / 2}" r="{size / 2 - 3}" fill="url(#disc)" stroke="{rim}" stroke-width="4"/>'
            f'<ellipse cx="{size / 2}" cy="{size * 0.22}" rx="{size * 0.3}" ry="{size * 0.08}" fill="#ffffff" fill-opacity="0.3"/>'
            f'<g transform="translate({offset} {offset}) scale({scale})" fill="{fill}" color="{fill}">{body}</g>')


def bare_icon(body, size, fill, box=512):
    scale = size / box
    return f'<g transform="scale({scale})" fill="{fill}" color="{fill}">{body}</g>'


def slider_track(width, height, colour):
    r = height / 2
    return f'<rect x="1" y="1" width="{width - 2}" height="{height - 2}" rx="{r}" fill="{colour}"/>'


def load_sets(explicit):
    if explicit:
        modules, work = pathlib.Path(explicit), None
    else:
        work = pathlib.Path(tempfile.mkdtemp(prefix="tarnvale-store-icons-"))
        subprocess.run(["npm", "install", "--silent", "--no-audit", "--no-fund", "--prefix", str(work), *PACKAGES],
                       check=True)
        modules = work / "node_modules"
    games = json.loads((modules / "@iconify-json/game-icons/icons.json").read_text())["icons"]
    emoji = json.loads((modules / "@iconify-json/fluent-emoji-flat/icons.json").read_text())["icons"]
    return games, emoji, work


def pictures(games, emoji):
    g = lambda name: games[name]["body"]  # noqa: E731
    e = lambda name: emoji[name]["body"]  # noqa: E731
    return {
        "ButtonOff": (224, 120, style_button("off")),
        "Track": (460, 40, slider_track(460, 40, "#d9b980")),
        "Fill": (460, 40, slider_track(460, 40, "#52c74a")),
        "ShopButton": (88, 88, disc_icon(g("shop"), 88, "#8fe06a", "#2f9a3a", "#1f6a22")),
        "VIPButton": (88, 88, disc_icon(g("crown"), 88, "#ffe07a", "#e09a10", "#a06a00")),
        "IncomeCard": (150, 150, disc_icon(g("coins-pile"), 150, "#ffd86a", "#f09a20", "#b86a10")),
        "DiscountCard": (150, 150, disc_icon(g("price-tag"), 150, "#6cc0ff", "#2f86e8", "#1f5fb0")),
        "Crown": (160, 160, disc_icon(g("crown"), 160, "#ffe07a", "#e09a10", "#a06a00")),
        "Video": (64, 64, bare_icon(g("film-projector"), 64, "#ffffff")),
        "Salesman": (220, 220, bare_icon(e("man-office-worker"), 220, "#000000", box=32)),
        "Engineer": (220, 220, bare_icon(e("man-mechanic"), 220, "#000000", box=32)),
    }


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--icons", help="a node_modules folder holding both icon sets (default: npm install)")
    args = parser.parse_args()
    games, emoji, work = load_sets(args.icons)
    try:
        for name, (width, height, body) in pictures(games, emoji).items():
            render(width, height, body, OUT / f"{name}.png")
    finally:
        if work:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
