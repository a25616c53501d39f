#!/usr/bin/env python3
"""Renders the game's shared style pictures into data/ComResources/Style/:
the popup frame, the title ribbon, the glossy buttons by role (confirm,
video, close, neutral), the round close corner, the inner plate, the dark
backing of hints and tips, the counter pill, the board's open and locked
slots and the garden background. Their colours come from the palette of
data/ComResources/Style/Style.json, the same table the layout generators
read, so pictures and texts agree. The frames are drawn at twice the layout's
resolution and used as nine-slice images (their borders are in Style.json).
Hand-written SVG, rasterised by rsvg-convert (librsvg2-bin).

    python3 tools/art/render_style_art.py
"""

import json
import pathlib

from render_setting_art import render

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "data" / "ComResources" / "Style"
PALETTE = json.loads((OUT / "Style.json").read_text(encoding="utf-8"))["palette"]

SHADOW = ('<filter id="shadow" x="-20%" y="-20%" width="140%" height="140%">'
          '<feGaussianBlur stdDeviation="{blur}"/></filter>')


def vertical(name, top, bottom):
    return (f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def frame():
    # A flat cream card with a gold rim and a soft drop shadow; 160 x 160, border 56.
    return ('<defs>' + SHADOW.format(blur=5) + vertical("rim", PALETTE["gold"], PALETTE["gold_deep"]) + '</defs>'
            '<rect x="8" y="12" width="144" height="142" rx="40" fill="#5a3000" fill-opacity="0.35" filter="url(#shadow)"/>'
            '<rect x="6" y="6" width="148" height="146" rx="40" fill="url(#rim)"/>'
            f'<rect x="16" y="16" width="128" height="126" rx="30" fill="{PALETTE["cream"]}"/>'
            '<rect x="16" y="16" width="128" height="126" rx="30" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="3"/>')


def ribbon():
    # A banner with folded tails; 320 x 112, the middle stretches sideways.
    deep, face = PALETTE["ribbon_deep"], PALETTE["ribbon"]
    return ('<defs>' + vertical("face", "#ffb060", face) + '</defs>'
            f'<polygon points="0,40 52,40 52,104 0,104 18,72" fill="{deep}"/>'
            f'<polygon points="320,40 268,40 268,104 320,104 302,72" fill="{deep}"/>'
            f'<polygon points="36,88 52,104 52,88" fill="#6a1a00"/>'
            f'<polygon points="284,88 268,104 268,88" fill="#6a1a00"/>'
            '<rect x="36" y="8" width="248" height="82" rx="14" fill="url(#face)"/>'
            f'<rect x="36" y="8" width="248" height="82" rx="14" fill="none" stroke="{deep}" stroke-width="4"/>'
            '<rect x="46" y="14" width="228" height="16" rx="8" fill="#ffffff" fill-opacity="0.35"/>')


def button(role):
    # A glossy capsule with a darker lip below; 224 x 120, border 56 / 48.
    face, deep = PALETTE[role], PALETTE[f"{role}_deep"]
    return ('<defs><linearGradient id="shine" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="#ffffff" stop-opacity="0.55"/>'
            f'<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient></defs>'
            f'<rect x="4" y="14" width="216" height="102" rx="44" fill="{deep}"/>'
            f'<rect x="4" y="4" width="216" height="100" rx="44" fill="{face}"/>'
            f'<rect x="4" y="4" width="216" height="100" rx="44" fill="none" stroke="{deep}" stroke-width="4"/>'
            '<rect x="22" y="12" width="180" height="40" rx="20" fill="url(#shine)"/>')


def close_corner():
    face, deep = PALETTE["close"], PALETTE["close_deep"]
    return (f'<circle cx="48" cy="51" r="42" fill="{deep}"/>'
            f'<circle cx="48" cy="46" r="42" fill="{face}" stroke="#ffffff" stroke-width="6"/>'
            '<ellipse cx="48" cy="26" rx="26" ry="11" fill="#ffffff" fill-opacity="0.4"/>')


def plate():
    return (f'<rect x="2" y="2" width="92" height="92" rx="24" fill="{PALETTE["cream_deep"]}"/>'
            f'<rect x="2" y="2" width="92" height="92" rx="24" fill="none" stroke="{PALETTE["gold_deep"]}" '
            'stroke-opacity="0.45" stroke-width="3"/>'
            '<rect x="6" y="5" width="84" height="10" rx="5" fill="#000000" fill-opacity="0.06"/>')


def backing():
    # Dark, nearly opaque, with a cream rim: texts over it read on any screen.
    fill, opacity = PALETTE["backing"][:7], int(PALETTE["backing"][7:9], 16) / 255
    return (f'<rect x="3" y="3" width="106" height="106" rx="30" fill="{fill}" fill-opacity="{opacity:.2f}"/>'
            f'<rect x="3" y="3" width="106" height="106" rx="30" fill="none" stroke="{PALETTE["cream_deep"]}" stroke-width="5"/>')


def pill():
    return ('<rect x="2" y="2" width="92" height="68" rx="32" fill="#1e2a4a" fill-opacity="0.8"/>'
            '<rect x="2" y="2" width="92" height="68" rx="32" fill="none" stroke="#ffffff" stroke-opacity="0.55" stroke-width="3"/>'
            '<rect x="14" y="6" width="68" height="12" rx="6" fill="#ffffff" fill-opacity="0.15"/>')


def slot(face, edge, locked):
    # A recessed tile: a darker rim, a shadow inside along the top edge.
    stones = ('<g fill="#ffffff" fill-opacity="0.12">'
              '<rect x="22" y="30" width="30" height="14" rx="6"/><rect x="60" y="30" width="30" height="14" rx="6"/>'
              '<rect x="38" y="52" width="36" height="14" rx="6"/><rect x="22" y="74" width="30" height="14" rx="6"/>'
              '<rect x="60" y="74" width="30" height="14" rx="6"/></g>') if locked else ""
    return ('<defs><linearGradient id="inner" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#000000" stop-opacity="0.22"/>'
            '<stop offset="0.1" stop-color="#000000" stop-opacity="0"/></linearGradient></defs>'
            f'<rect x="2" y="2" width="108" height="108" rx="26" fill="{edge}"/>'
            f'<rect x="9" y="9" width="94" height="94" rx="20" fill="{face}"/>'
            '<rect x="9" y="9" width="94" height="94" rx="20" fill="url(#inner)"/>' + stones)


def garden():
    # Sky above rolling meadows; 360 x 640, drawn at half the layout's size.
    p = PALETTE
    return ('<defs>' + vertical("sky", p["sky_top"], p["sky_bottom"]) +
            vertical("meadow", p["meadow_top"], p["meadow_bottom"]) + '</defs>'
            '<rect width="360" height="640" fill="url(#sky)"/>'
            '<g fill="#ffffff" fill-opacity="0.8">'
            '<ellipse cx="70" cy="120" rx="46" ry="16"/><ellipse cx="96" cy="108" rx="28" ry="16"/>'
            '<ellipse cx="290" cy="80" rx="40" ry="13"/><ellipse cx="270" cy="70" rx="22" ry="13"/></g>'
            '<path d="M0 170 Q90 130 180 160 T360 150 V640 H0 Z" fill="#a6e38a"/>'
            '<path d="M0 200 Q120 170 220 195 T360 185 V640 H0 Z" fill="url(#meadow)"/>'
            '<g fill="#ffffff" fill-opacity="0.10">'
            + "".join(f'<rect x="0" y="{y}" width="360" height="18"/>' for y in range(230, 640, 56)) +
            '</g>')


PICTURES = {
    "Frame": (160, 160, frame()),
    "Ribbon": (320, 112, ribbon()),
    "ButtonConfirm": (224, 120, button("confirm")),
    "ButtonVideo": (224, 120, button("video")),
    "ButtonClose": (224, 120, button("close")),
    "ButtonNeutral": (224, 120, button("neutral")),
    "CloseCorner": (96, 96, close_corner()),
    "Plate": (96, 96, plate()),
    "Backing": (112, 112, backing()),
    "Pill": (96, 72, pill()),
    "Slot": (112, 112, slot(PALETTE["slot"], PALETTE["slot_edge"], False)),
    "SlotLocked": (112, 112, slot(PALETTE["slot_locked"], PALETTE["slot_locked_edge"], True)),
    "Garden": (360, 640, garden()),
}


def main():
    for name, (width, height, body) in PICTURES.items():
        render(width, height, body, OUT / f"{name}.png")


if __name__ == "__main__":
    main()
