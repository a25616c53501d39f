#!/usr/bin/env python3
"""Renders the pictures of the lucky wheel, the daily sign-in and the name
and avatar panels into data/ComResources/UI/Wheel/, SignIn/ and Name/, and
the main screen's wheel, sign-in and name buttons into UI/Menu/. The cards
and buttons follow the settings popup (tools/art/render_setting_art.py): a
cream card under an orange header band, glossy rounded buttons. The prize
and button icons come from the game-icons.net set (npm package
@iconify-json/game-icons, CC BY 3.0), installed into a temporary folder that
is removed afterwards; the wheel, lamps, glow and frames are drawn here.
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
BUTTON_ICONS = {"SignIn": ("calendar", "#ffffff"), "Name": ("quill-ink", "#ffffff"),
                "Video": ("video-camera", "#ffffff"), "Lock": ("padlock", "#e8e8e8")}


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


def card(width, height, band=100):
    """The settings card's look at another size."""
    w, h = width - 28, height - 30
    return (
        '<defs><filter id="shadow" x="-20%" y="-20%" width="140%" height="140%">'
        '<feGaussianBlur stdDeviation="6"/></filter>' + gradient("body", "#fffaf0", "#ffe9c4") +
        gradient("band", "#ffc04d", "#ff8a1f") +
        f'<clipPath id="inside"><rect x="14" y="10" width="{w}" height="{h}" rx="36"/></clipPath></defs>'
        f'<rect x="14" y="18" width="{w}" height="{h}" rx="36" fill="#5a3000" fill-opacity="0.35" filter="url(#shadow)"/>'
        f'<rect x="14" y="10" width="{w}" height="{h}" rx="36" fill="url(#body)"/>'
        '<g clip-path="url(#inside)">'
        f'<rect x="14" y="10" width="{w}" height="{band}" fill="url(#band)"/>'
        f'<rect x="14" y="{band + 6}" width="{w}" height="5" fill="#d96a00" fill-opacity="0.5"/>'
        f'<ellipse cx="{width / 2}" cy="22" rx="{w * 0.43}" ry="14" fill="#ffffff" fill-opacity="0.25"/></g>'
        f'<rect x="16" y="12" width="{w - 4}" height="{h - 4}" rx="34" fill="none" stroke="#e7b56a" stroke-width="4"/>')


def glossy_button(width, height, top, bottom, rim):
    radius = (height - 12) / 2
    return ('<defs>' + gradient("face", top, bottom) + '</defs>'
            f'<rect x="2" y="10" width="{width - 4}" height="{height - 12}" rx="{radius}" fill="{rim}"/>'
            f'<rect x="2" y="2" width="{width - 4}" height="{height - 12}" rx="{radius}" fill="url(#face)"/>'
            f'<ellipse cx="{width / 2}" cy="18" rx="{width * 0.38}" ry="9" fill="#ffffff" fill-opacity="0.35"/>')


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


def day_item():
    return ('<defs>' + gradient("face", "#fffdf6", "#ffe2b0") + '</defs>'
            '<rect x="3" y="7" width="134" height="160" rx="18" fill="#c88a3a" fill-opacity="0.5"/>'
            '<rect x="3" y="3" width="134" height="160" rx="18" fill="url(#face)" stroke="#e8c98e" stroke-width="3"/>')


def frame():
    return ('<rect x="4" y="4" width="142" height="172" rx="20" fill="none" stroke="#ff8a1f" stroke-width="8"/>'
            '<rect x="10" y="10" width="130" height="160" rx="16" fill="none" stroke="#fff0a0" stroke-width="3"/>')


def mask(icons):
    return ('<rect x="3" y="3" width="134" height="160" rx="18" fill="#3a2a1a" fill-opacity="0.55"/>'
            '<circle cx="70" cy="80" r="34" fill="#52c74a" stroke="#ffffff" stroke-width="4"/>'
            + icon(icons, "check-mark", "#ffffff", 44, 48, 58))


def menu_button(icons, kind):
    """The main screen's menu buttons: a round plate with an icon."""
    plates = {"Wheel": ("#c86ad8", "#7a2a9a"), "SignIn": ("#5fa8e8", "#2a5f9a"), "Name": ("#7a7ae8", "#3a3aa8"),
              "WheelLocked": ("#9a9a9a", "#5a5a5a")}
    top, bottom = plates[kind]
    body = ('<defs>' + gradient("plate", top, bottom) + '</defs>'
            '<rect x="4" y="8" width="88" height="86" rx="22" fill="#000000" fill-opacity="0.3"/>'
            '<rect x="4" y="4" width="88" height="86" rx="22" fill="url(#plate)" stroke="#ffffff" stroke-width="3"/>'
            '<ellipse cx="48" cy="16" rx="32" ry="7" fill="#ffffff" fill-opacity="0.3"/>')
    if kind in ("Wheel", "WheelLocked"):
        c, r = 48, 30
        for i, color in enumerate(SECTOR_COLORS):
            shade = color if kind == "Wheel" else ["#cfcfcf", "#b0b0b0"][i % 2]
            body += f'<path d="{wedge(c, c - 2, r, i * 60 - 30, i * 60 + 30)}" fill="{shade}"/>'
        body += f'<circle cx="{c}" cy="{c - 2}" r="{r}" fill="none" stroke="#ffe07a" stroke-width="4"/>'
        body += f'<circle cx="{c}" cy="{c - 2}" r="6" fill="#ffe07a"/>'
        if kind == "WheelLocked":
            body += icon(icons, "padlock", "#4a4a4a", 40, 50, 46)
    else:
        name, color = BUTTON_ICONS[kind]
        body += icon(icons, name, color, 58, 19, 15)
    return body


def close_button():
    return ('<defs>' + gradient("face", "#ff8a7a", "#d9342b") + '</defs>'
            '<circle cx="32" cy="34" r="28" fill="#7a1010" fill-opacity="0.4"/>'
            '<circle cx="32" cy="31" r="28" fill="url(#face)" stroke="#ffffff" stroke-width="4"/>'
            '<g stroke="#ffffff" stroke-width="7" stroke-linecap="round">'
            '<line x1="22" y1="21" x2="42" y2="41"/><line x1="42" y1="21" x2="22" y2="41"/></g>')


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
            "Wheel/Card": (640, 980, card(640, 980)),
            "Wheel/Disc": (480, 480, disc()),
            "Wheel/Rim": (580, 580, rim()),
            "Wheel/Lamp": (30, 30, lamp()),
            "Wheel/Glow": (640, 640, glow()),
            "Wheel/Pointer": (90, 120, pointer()),
            "Wheel/Hub": (120, 120, hub(icons)),
            "Wheel/PrizeCard": (480, 440, card(480, 440, band=80)),
            "Wheel/DiamondButton": (240, 88, glossy_button(240, 88, "#ffb85c", "#ff7b2e", "#c05a10")),
            "SignIn/Card": (660, 820, card(660, 820)),
            "SignIn/Day": (140, 170, day_item()),
            "SignIn/Frame": (150, 180, frame()),
            "SignIn/Mask": (140, 170, mask(icons)),
            "Name/Card": (620, 860, card(620, 860)),
            "Name/Slot": (112, 112, '<rect x="3" y="3" width="106" height="106" rx="20" fill="#fbe7c2" '
                                    'stroke="#e8c98e" stroke-width="3"/>'),
            "Name/Chosen": (112, 112, '<rect x="4" y="4" width="104" height="104" rx="20" fill="none" '
                                      'stroke="#ff8a1f" stroke-width="7"/>'),
            "Name/Field": (470, 80, '<rect x="2" y="2" width="466" height="76" rx="20" fill="#ffffff" '
                                    'stroke="#e8c98e" stroke-width="3"/>'),
            "Menu/Wheel": (96, 96, menu_button(icons, "Wheel")),
            "Menu/WheelLocked": (96, 96, menu_button(icons, "WheelLocked")),
            "Menu/SignIn": (96, 96, menu_button(icons, "SignIn")),
            "Menu/Name": (96, 96, menu_button(icons, "Name")),
            "Wheel/VideoIcon": (48, 48, icon(icons, "video-camera", "#ffffff", 48)),
            "Wheel/Close": (64, 64, close_button()),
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
