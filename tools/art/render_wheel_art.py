#!/usr/bin/env python3
"""Renders the pictures of the lucky wheel, the daily sign-in and the name
and avatar panels into data/ComResources/UI/Wheel/, SignIn/ and Name/, and
the icons of the main screen's wheel and sign-in buttons into UI/Menu/. The
cards and buttons themselves are the shared style's (render_style_art.py).
The prize and button icons come from the game-icons.net set (npm package
@iconify-json/game-icons, CC BY 3.0), installed into a temporary folder that
is removed afterwards; the wheel, lamps, glow and marks are drawn here.
rsvg-convert (librsvg2-bin) rasterises the SVG texts.

    python3 tools/art/render_wheel_art.py [--icons path/to/icons.json]
"""

import argparse
import json
import math
import pathlib
import shutil
import subprocess
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
UI = ROOT / "data" / "ComResources" / "UI"

# Sector colours in sector order, alternating warm and cool so neighbours differ.
SECTOR_COLORS = ["#ff7a59", "#ffd25a", "#6cc8ff", "#ff9ad5", "#8ee36b", "#b58cff"]
# Prize icon of each sector (the prize effects in sector order: speed, coins,
# weapons, diamonds, income, coin jackpot) with its colour.
PRIZE_ICONS = [("speedometer", "#3b6fd8"), ("two-coins", "#f5b000"), ("crossed-swords", "#7a4512"),
               ("cut-diamond", "#1fa8d8"), ("profit", "#2e9d3a"), ("coins-pile", "#e08a00")]


def load_icons(explicit):
    if explicit:
        return json.loads(pathlib.Path(explicit).read_text())["icons"], None
    work = pathlib.Path(tempfile.mkdtemp(prefix="tarnvale-icons-"))
    subprocess.run(["npm", "install", "--silent", "--no-audit", "--no-fund", "--prefix", str(work),
                    "@iconify-json/game-icons@1.2.4"], check=True)
    icons = json.loads((work / "node_modules/@iconify-json/game-icons/icons.json").read_text())["icons"]
    return icons, work


def icon(icons, name, fill, size, x=0, y=0):
    """An icon of the set (drawn in a 512 box) scaled to `size` at (x, y)."""
    scale = size / 512
    return (f'<g transform="translate({x} {y}) scale({scale})" fill="{fill}" color="{fill}">'
            f'{icons[name]["body"]}</g>')


def gradient(name, top, bottom):
    return (f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def wedge(cx, cy, radius, start_deg, end_deg):
    """A pie slice; angles clockwise from straight up."""
    def point(deg):
        rad = math.radians(deg)
        return cx + radius * math.sin(rad), cy - radius * math.cos(rad)
    (x1, y1), (x2, y2) = point(start_deg), point(end_deg)
    return f'M{cx} {cy} L{x1:.2f} {y1:.2f} A{radius} {radius} 0 0 1 {x2:.2f} {y2:.2f} Z'


def disc(size=480):
    """Six sectors, sector i centred i x 60 degrees clockwise from the top."""
    c, r = size / 2, size / 2 - 4
    body = [f'<circle cx="{c}" cy="{c}" r="{r + 2}" fill="#ffffff"/>']
    for i, color in enumerate(SECTOR_COLORS):
        body.append(f'<path d="{wedge(c, c, r - 4, i * 60 - 30, i * 60 + 30)}" fill="{color}"/>')
        body.append(f'<path d="{wedge(c, c, r - 4, i * 60 - 30, i * 60 + 30)}" fill="url(#shine)"/>')
    for i in range(6):
        rad = math.radians(i * 60 - 30)
        body.append(f'<line x1="{c}" y1="{c}" x2="{c + (r - 4) * math.sin(rad):.2f}" '
                    f'y2="{c - (r - 4) * math.cos(rad):.2f}" stroke="#ffffff" stroke-width="5"/>')
    return ('<defs><radialGradient id="shine" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0.2" stop-color="#ffffff" stop-opacity="0.35"/>'
            '<stop offset="1" stop-color="#000000" stop-opacity="0.08"/></radialGradient></defs>' + ''.join(body))


def rim(size=580):
    c = size / 2
    return ('<defs>' + gradient("gold", "#ffe07a", "#d98a00") + '</defs>'
            f'<circle cx="{c}" cy="{c + 6}" r="{c - 6}" fill="#7a3a00" fill-opacity="0.35"/>'
            f'<circle cx="{c}" cy="{c}" r="{c - 6}" fill="#c8202c"/>'
            f'<circle cx="{c}" cy="{c}" r="{c - 14}" fill="none" stroke="url(#gold)" stroke-width="10"/>'
            f'<circle cx="{c}" cy="{c}" r="{c - 50}" fill="none" stroke="url(#gold)" stroke-width="8"/>')


def lamp(size=30, color="#fff2a0"):
    c = size / 2
    return ('<defs><radialGradient id="bulb" cx="0.4" cy="0.35" r="0.6">'
            f'<stop offset="0" stop-color="#ffffff"/><stop offset="0.5" stop-color="{color}"/>'
            '<stop offset="1" stop-color="#ffb000"/></radialGradient></defs>'
            f'<circle cx="{c}" cy="{c}" r="{c - 2}" fill="url(#bulb)" stroke="#b86a10" stroke-width="1.5"/>')


def glow(size=640):
    c = size / 2
    return ('<defs><radialGradient id="halo" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0.78" stop-color="#ffffff" stop-opacity="0"/>'
            '<stop offset="0.88" stop-color="#ffffff" stop-opacity="0.9"/>'
            '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient></defs>'
            f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#halo)"/>')


def pointer():
    return ('<defs>' + gradient("red", "#ff6a5a", "#c8202c") + gradient("gold", "#fff0a0", "#e0a000") + '</defs>'
            '<path d="M45 116 L12 46 A36 36 0 1 1 78 46 Z" fill="#7a1010" transform="translate(0 3)" fill-opacity="0.4"/>'
            '<path d="M45 116 L12 46 A36 36 0 1 1 78 46 Z" fill="url(#red)" stroke="#ffe07a" stroke-width="4"/>'
            '<circle cx="45" cy="36" r="15" fill="url(#gold)" stroke="#b86a10" stroke-width="2"/>')


def hub(icons):
    return ('<defs>' + gradient("gold", "#fff0a0", "#e09000") + '</defs>'
            '<circle cx="60" cy="63" r="54" fill="#7a3a00" fill-opacity="0.35"/>'
            '<circle cx="60" cy="60" r="54" fill="url(#gold)" stroke="#ffffff" stroke-width="5"/>'
            + icon(icons, "two-coins", "#b86a10", 64, 28, 28))


def prize(icons, name, color):
    return ('<circle cx="48" cy="48" r="44" fill="#ffffff" fill-opacity="0.85"/>'
            + icon(icons, name, color, 68, 14, 14))


def frame():
    return ('<rect x="4" y="4" width="142" height="172" rx="20" fill="none" stroke="#ff8a1f" stroke-width="8"/>'
            '<rect x="10" y="10" width="130" height="160" rx="16" fill="none" stroke="#fff0a0" stroke-width="3"/>')


def mask(icons):
    return ('<rect x="3" y="3" width="134" height="160" rx="18" fill="#3a2a1a" fill-opacity="0.55"/>'
            '<circle cx="70" cy="80" r="34" fill="#52c74a" stroke="#ffffff" stroke-width="4"/>'
            + icon(icons, "check-mark", "#ffffff", 44, 48, 58))


def menu_icon(icons, kind):
    """The icons of the main screen's menu buttons: a small wheel (grey and
    padlocked while it is locked) and a calendar."""
    if kind == "SignIn":
        return icon(icons, "calendar", "#ffffff", 88, 4, 4)
    c, r = 48, 42
    body = ""
    for i, color in enumerate(SECTOR_COLORS):
        shade = color if kind == "Wheel" else ["#d8d8d8", "#b8b8b8"][i % 2]
        body += f'<path d="{wedge(c, c, r, i * 60 - 30, i * 60 + 30)}" fill="{shade}"/>'
    body += f'<circle cx="{c}" cy="{c}" r="{r}" fill="none" stroke="#ffe07a" stroke-width="5"/>'
    body += f'<circle cx="{c}" cy="{c}" r="8" fill="#ffe07a"/>'
    if kind == "WheelLocked":
        body += icon(icons, "padlock", "#4a4a4a", 52, 44, 42)
    return body


def render(width, height, body, out_file):
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'viewBox="0 0 {width} {height}">{body}</svg>')
    out_file.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", str(out_file)],
                   input=svg.encode(), check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--icons", help="icons.json of @iconify-json/game-icons (else installed from npm)")
    icons, work = load_icons(parser.parse_args().icons)
    try:
        pictures = {
            "Wheel/Disc": (480, 480, disc()),
            "Wheel/Rim": (580, 580, rim()),
            "Wheel/Lamp": (30, 30, lamp()),
            "Wheel/Glow": (640, 640, glow()),
            "Wheel/Pointer": (90, 120, pointer()),
            "Wheel/Hub": (120, 120, hub(icons)),
            "SignIn/Frame": (150, 180, frame()),
            "SignIn/Mask": (140, 170, mask(icons)),
            "Name/Chosen": (112, 112, '<rect x="4" y="4" width="104" height="104" rx="20" fill="none" '
                                      'stroke="#ff8a1f" stroke-width="7"/>'),
            "Menu/Wheel": (96, 96, menu_icon(icons, "Wheel")),
            "Menu/WheelLocked": (96, 96, menu_icon(icons, "WheelLocked")),
            "Menu/SignIn": (96, 96, menu_icon(icons, "SignIn")),
            "Wheel/VideoIcon": (48, 48, icon(icons, "video-camera", "#ffffff", 48)),
        }
        for i, (name, color) in enumerate(PRIZE_ICONS):
            pictures[f"Wheel/Prize{i}"] = (96, 96, prize(icons, name, color))
        for name, (width, height, body) in pictures.items():
            render(width, height, body, UI / f"{name}.png")
    finally:
        if work:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
