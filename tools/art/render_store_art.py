#!/usr/bin/env python3
"""Renders the store's and the VIP panel's pictures into
data/ComResources/UI/Store/: the popup card, the list rows, the buy buttons
(blue, grey, yellow) and tabs in the glossy look of the settings popup, drawn
from hand-written SVG; the menu buttons of the main screen, the card and
reward icons from the game-icons.net set (@iconify-json/game-icons, CC BY 3.0)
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

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "data" / "ComResources" / "UI" / "Store"
PACKAGES = ["@iconify-json/game-icons@1.2.4", "@iconify-json/fluent-emoji-flat@1.2.6"]

SHADOW = ('<filter id="shadow" x="-20%" y="-20%" width="140%" height="140%">'
          '<feGaussianBlur stdDeviation="{blur}"/></filter>')


def gradient(name, top, bottom):
    return (f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def card(width, height, band):
    """The settings popup's card: cream body, orange header band, soft shadow."""
    w, h = width - 28, height - 30
    return (
        '<defs>' + SHADOW.format(blur=6) + gradient("body", "#fffaf0", "#ffe9c4") +
        gradient("band", "#ffc04d", "#ff8a1f") +
        f'<clipPath id="inside"><rect x="14" y="10" width="{w}" height="{h}" rx="36"/></clipPath></defs>'
        f'<rect x="14" y="18" width="{w}" height="{h}" rx="36" fill="#5a3000" fill-opacity="0.35" filter="url(#shadow)"/>'
        f'<rect x="14" y="10" width="{w}" height="{h}" rx="36" fill="url(#body)"/>'
        '<g clip-path="url(#inside)">'
        f'<rect x="14" y="10" width="{w}" height="{band}" fill="url(#band)"/>'
        f'<rect x="14" y="{band + 6}" width="{w}" height="5" fill="#d96a00" fill-opacity="0.5"/>'
        f'<ellipse cx="{width / 2}" cy="22" rx="{w * 0.43}" ry="14" fill="#ffffff" fill-opacity="0.25"/>'
        '</g>'
        f'<rect x="16" y="12" width="{w - 4}" height="{h - 4}" rx="34" fill="none" stroke="#e7b56a" stroke-width="4"/>')


def plate(width, height, fill, rim, shade):
    """A row plate with a darker lip underneath."""
    return (f'<rect x="2" y="6" width="{width - 4}" height="{height - 8}" rx="26" fill="{shade}" fill-opacity="0.6"/>'
            f'<rect x="2" y="2" width="{width - 4}" height="{height - 8}" rx="26" fill="{fill}" '
            f'stroke="{rim}" stroke-width="3"/>')


def glossy(width, height, top, bottom, lip):
    """The settings popup's button: a pill with a lip and a shine."""
    r = (height - 12) / 2
    return ('<defs>' + gradient("face", top, bottom) + '</defs>'
            f'<rect x="2" y="10" width="{width - 4}" height="{height - 12}" rx="{r}" fill="{lip}"/>'
            f'<rect x="2" y="2" width="{width - 4}" height="{height - 12}" rx="{r}" fill="url(#face)"/>'
            f'<ellipse cx="{width / 2}" cy="{height * 0.2}" rx="{width * 0.38}" ry="{height * 0.1}" '
            'fill="#ffffff" fill-opacity="0.35"/>')


def close_button():
    return ('<defs>' + gradient("face", "#ff8a7a", "#e0403a") + '</defs>'
            '<circle cx="36" cy="39" r="32" fill="#a02820"/>'
            '<circle cx="36" cy="35" r="32" fill="url(#face)" stroke="#ffffff" stroke-width="4"/>'
            '<g stroke="#ffffff" stroke-width="8" stroke-linecap="round">'
            '<path d="M24 23 L48 47"/><path d="M48 23 L24 47"/></g>')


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
        "Card": (680, 1140, card(680, 1140, 110)),
        "SmallCard": (600, 760, card(600, 760, 100)),
        "Row": (1040, 214, plate(1040, 214, "#fbe7c2", "#e8c98e", "#d9b980")),
        "BlueButton": (300, 112, glossy(300, 112, "#6cc0ff", "#2f86e8", "#1f5fb0")),
        "GreyButton": (300, 112, glossy(300, 112, "#c8ccd4", "#8d949e", "#5b6570")),
        "YellowButton": (300, 112, glossy(300, 112, "#ffe07a", "#ffb020", "#c07a00")),
        "GreenButton": (300, 112, glossy(300, 112, "#8fe06a", "#45b035", "#2e7d22")),
        "YellowTab": (250, 88, glossy(250, 88, "#ffe07a", "#ffb020", "#c07a00")),
        "GreyTab": (250, 88, glossy(250, 88, "#e8e0d0", "#b8ad98", "#8a7e68")),
        "Close": (72, 72, close_button()),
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
