#!/usr/bin/env python3
"""Renders the board's pictures from the game-icons.net set.

Writes the 40 unit pictures (data/ComResources/Gun/1..40.png), the four box
pictures, the coin, the padlock, the hand and the parachute
(data/ComResources/Board/), and the head-up display's diamond, cash note,
speed dial, light rays and particle spark (data/ComResources/UI/). The icon
set comes from the npm package @iconify-json/game-icons, installed into a
temporary folder that is removed afterwards; rsvg-convert (librsvg2-bin)
rasterises the composed SVG texts.

    python3 tools/art/render_board_art.py [--icons path/to/icons.json]
"""

import argparse
import math
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]

# One weapon per unit level, weakest first.
UNIT_ICONS = [
    "slingshot", "boomerang", "nunchaku", "sai", "shuriken",
    "dagger-rose", "pocket-bow", "bow-arrow", "crossbow", "spear-hook",
    "katana", "broadsword", "flail", "mace-head", "battle-axe",
    "halberd", "scythe", "trident", "harpoon-trident", "ballista",
    "trebuchet", "musket", "blunderbuss", "pistol-gun", "revolver",
    "desert-eagle", "sawed-off-shotgun", "uzi", "mp5", "thompson-m1",
    "ak47", "machine-gun", "minigun", "grenade", "flamethrower",
    "mortar", "cannon", "missile-launcher", "laser-gun", "ray-gun",
]

# Eight tiers of five levels: plate colour, frame colour; the frame widens
# with the tier so the rank reads even without colour.
TIERS = [
    ("#8d99a6", "#5b6570"), ("#5fb760", "#2f7d32"), ("#4f8fe0", "#1f5fb0"),
    ("#a66ee0", "#6a35a8"), ("#f0a040", "#b86a10"), ("#e85a50", "#a8261e"),
    ("#f5d040", "#b89410"), ("#40d8e0", "#108890"),
]

OTHER_PICTURES = {
    "Box1": ("present", "#e85a50", "#ffffff"),
    "Box2": ("wooden-crate", "#c08040", "#fff3d0"),
    "Box3": ("open-treasure-chest", "#a66ee0", "#fff3d0"),
    "Box4": ("locked-chest", "#f5d040", "#402000"),
    "Coin": ("two-coins", None, "#f5c020"),
    "Padlock": ("padlock", None, "#d0d4da"),
    "Hand": ("pointing", None, "#ffe0c0"),
    "Parachute": ("parachute", None, "#ffffff"),
}

# Head-up display icons from the same set: file, icon, colour.
HUD_PICTURES = {
    "Diamond": ("cut-diamond", "#5fd8f5"),
    "Cash": ("banknote", "#58c060"),
}


def load_icons(explicit):
    if explicit:
        return json.loads(pathlib.Path(explicit).read_text())["icons"], None
    work = pathlib.Path(tempfile.mkdtemp(prefix="tarnvale-icons-"))
    subprocess.run(["npm", "install", "--silent", "--no-audit", "--no-fund", "--prefix", str(work),
                    "@iconify-json/game-icons"], check=True)
    icons = json.loads((work / "node_modules/@iconify-json/game-icons/icons.json").read_text())["icons"]
    return icons, work


def icon_group(body, fill, scale, offset):
    # game-icons draw in a 512 box with fill="currentColor".
    return (f'<g transform="translate({offset} {offset}) scale({scale})" fill="{fill}" color="{fill}">'
            f'{body}</g>')


def unit_svg(body, level):
    # The tier shows three ways: the plate colour, the frame colour and width,
    # and a glow of the frame colour around the plate that grows with the tier.
    tier = (level - 1) // 5
    plate, frame = TIERS[tier]
    frame_width = 4 + tier * 1.5
    glow = 0.25 + tier * 0.08
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">'
            f'<defs><radialGradient id="glow" cx="64" cy="64" r="64" gradientUnits="userSpaceOnUse">'
            f'<stop offset="0.6" stop-color="{frame}" stop-opacity="{glow:.2f}"/>'
            f'<stop offset="1" stop-color="{frame}" stop-opacity="0"/></radialGradient>'
            f'<linearGradient id="shine" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="#ffffff" stop-opacity="0.45"/>'
            f'<stop offset="0.5" stop-color="#ffffff" stop-opacity="0"/></linearGradient></defs>'
            f'<rect width="128" height="128" rx="30" fill="url(#glow)"/>'
            f'<rect x="{frame_width / 2 + 6}" y="{frame_width / 2 + 6}" width="{116 - frame_width}" '
            f'height="{116 - frame_width}" rx="18" fill="{plate}" stroke="{frame}" '
            f'stroke-width="{frame_width}"/>'
            f'<rect x="{frame_width + 6}" y="{frame_width + 6}" width="{116 - 2 * frame_width}" '
            f'height="{58 - frame_width}" rx="14" fill="url(#shine)"/>'
            f'{icon_group(body, "#1c1c24", 80 / 512, 24)}</svg>')


def plain_svg(body, plate, fill):
    back = f'<rect x="4" y="4" width="120" height="120" rx="20" fill="{plate}"/>' if plate else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">'
            f'{back}{icon_group(body, fill, 100 / 512, 14)}</svg>')


def diamond_svg(body, fill):
    # A light stroke keeps the facets readable on the dark top bar.
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">'
            f'<g transform="translate(4 4) scale({120 / 512})" fill="{fill}" color="{fill}" stroke="#0b3a6b" '
            f'stroke-width="14" paint-order="stroke">{body}</g></svg>')


def rays_svg(count=12):
    # Soft light rays fading outwards, drawn behind a picture and turned.
    rays = "".join(
        f'<path d="M64 64 L{64 + 64 * math.cos(math.radians(a - 7)):.2f} {64 + 64 * math.sin(math.radians(a - 7)):.2f} '
        f'L{64 + 64 * math.cos(math.radians(a + 7)):.2f} {64 + 64 * math.sin(math.radians(a + 7)):.2f} Z"/>'
        for a in (i * 360 / count for i in range(count)))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">'
            '<defs><radialGradient id="fade" cx="64" cy="64" r="64" gradientUnits="userSpaceOnUse">'
            '<stop offset="0" stop-color="#fff6c0" stop-opacity="1"/>'
            '<stop offset="1" stop-color="#ffd040" stop-opacity="0"/></radialGradient></defs>'
            f'<g fill="url(#fade)">{rays}</g></svg>')


def spark_svg():
    # A soft round light for particles: white, fading to nothing at the rim.
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">'
            '<defs><radialGradient id="glow" cx="64" cy="64" r="64" gradientUnits="userSpaceOnUse">'
            '<stop offset="0" stop-color="#ffffff" stop-opacity="1"/>'
            '<stop offset="0.35" stop-color="#ffffff" stop-opacity="0.8"/>'
            '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient></defs>'
            '<circle cx="64" cy="64" r="64" fill="url(#glow)"/></svg>')


def dial_svg():
    # The speed button's gauge face: a half ring from slow (green) to fast
    # (red) with ticks; the needle is a separate element turning on it.
    def point(angle, radius):
        return 64 + radius * math.cos(math.radians(angle)), 64 - radius * math.sin(math.radians(angle))
    arcs = []
    colours = ["#58c060", "#f0c040", "#e85a50"]
    for i, colour in enumerate(colours):
        start, end = 180 - i * 60, 180 - (i + 1) * 60
        (x0, y0), (x1, y1) = point(start, 50), point(end, 50)
        arcs.append(f'<path d="M{x0:.2f} {y0:.2f} A50 50 0 0 1 {x1:.2f} {y1:.2f}" fill="none" '
                    f'stroke="{colour}" stroke-width="14"/>')
    ticks = "".join(
        '<line x1="{:.2f}" y1="{:.2f}" x2="{:.2f}" y2="{:.2f}" stroke="#ffffff" stroke-width="3"/>'.format(
            *point(a, 36), *point(a, 28))
        for a in range(0, 181, 30))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">'
            f'{"".join(arcs)}{ticks}<circle cx="64" cy="64" r="8" fill="#ffffff"/></svg>')


def render(svg_text, out_file):
    out_file.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["rsvg-convert", "-w", "128", "-h", "128", "-o", str(out_file)],
                   input=svg_text.encode(), check=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--icons", help="icons.json of @iconify-json/game-icons (default: npm install)")
    args = parser.parse_args()
    icons, work = load_icons(args.icons)
    try:
        if len(set(UNIT_ICONS)) != 40:
            sys.exit("the unit icons must be 40 distinct names")
        for level, name in enumerate(UNIT_ICONS, start=1):
            render(unit_svg(icons[name]["body"], level), ROOT / f"data/ComResources/Gun/{level}.png")
        for picture, (name, plate, fill) in OTHER_PICTURES.items():
            render(plain_svg(icons[name]["body"], plate, fill), ROOT / f"data/ComResources/Board/{picture}.png")
        for picture, (name, fill) in HUD_PICTURES.items():
            svg = diamond_svg(icons[name]["body"], fill) if picture == "Diamond" else plain_svg(
                icons[name]["body"], None, fill)
            render(svg, ROOT / f"data/ComResources/UI/{picture}.png")
        render(rays_svg(), ROOT / "data/ComResources/UI/Rays.png")
        render(dial_svg(), ROOT / "data/ComResources/UI/SpeedDial.png")
        render(spark_svg(), ROOT / "data/ComResources/UI/Spark.png")
    finally:
        if work:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
