#!/usr/bin/env python3
"""Renders the settings popup's pictures into data/ComResources/UI/Setting/:
the card with its header band, the row plate, the switch track and knob, the
close button and the music and sound icons. The track is white so the layout
can tint it for on and off. Drawn from hand-written SVG; rsvg-convert
(librsvg2-bin) rasterises them.

    python3 tools/art/render_setting_art.py
"""

import pathlib
import subprocess

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "data" / "ComResources" / "UI" / "Setting"

SHADOW = ('<filter id="shadow" x="-20%" y="-20%" width="140%" height="140%">'
          '<feGaussianBlur stdDeviation="{blur}"/></filter>')

CARD = (
    '<defs>' + SHADOW.format(blur=6) +
    '<linearGradient id="body" x1="0" y1="0" x2="0" y2="1">'
    '<stop offset="0" stop-color="#fffaf0"/><stop offset="1" stop-color="#ffe9c4"/></linearGradient>'
    '<linearGradient id="band" x1="0" y1="0" x2="0" y2="1">'
    '<stop offset="0" stop-color="#ffc04d"/><stop offset="1" stop-color="#ff8a1f"/></linearGradient>'
    '<clipPath id="inside"><rect x="14" y="10" width="532" height="490" rx="36"/></clipPath>'
    '</defs>'
    '<rect x="14" y="18" width="532" height="490" rx="36" fill="#5a3000" fill-opacity="0.35" filter="url(#shadow)"/>'
    '<rect x="14" y="10" width="532" height="490" rx="36" fill="url(#body)"/>'
    '<g clip-path="url(#inside)">'
    '<rect x="14" y="10" width="532" height="100" fill="url(#band)"/>'
    '<rect x="14" y="106" width="532" height="5" fill="#d96a00" fill-opacity="0.5"/>'
    '<ellipse cx="280" cy="22" rx="230" ry="14" fill="#ffffff" fill-opacity="0.25"/>'
    '</g>'
    '<rect x="16" y="12" width="528" height="486" rx="34" fill="none" stroke="#e7b56a" stroke-width="4"/>'
)

ROW = (
    '<rect x="2" y="4" width="466" height="98" rx="26" fill="#d9b980" fill-opacity="0.6"/>'
    '<rect x="2" y="2" width="466" height="96" rx="26" fill="#fbe7c2" stroke="#e8c98e" stroke-width="3"/>'
)

TRACK = (
    '<defs><linearGradient id="inner" x1="0" y1="0" x2="0" y2="1">'
    '<stop offset="0" stop-color="#000000" stop-opacity="0.18"/>'
    '<stop offset="0.45" stop-color="#000000" stop-opacity="0"/></linearGradient></defs>'
    '<rect x="1" y="1" width="130" height="62" rx="31" fill="#ffffff"/>'
    '<rect x="1" y="1" width="130" height="62" rx="31" fill="url(#inner)"/>'
)

KNOB = (
    '<defs>' + SHADOW.format(blur=2.5) +
    '<linearGradient id="face" x1="0" y1="0" x2="0" y2="1">'
    '<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#ece6dc"/></linearGradient></defs>'
    '<circle cx="32" cy="34" r="26" fill="#000000" fill-opacity="0.35" filter="url(#shadow)"/>'
    '<circle cx="32" cy="31" r="26" fill="url(#face)" stroke="#d8cfc0" stroke-width="1.5"/>'
)

BUTTON = (
    '<defs><linearGradient id="face" x1="0" y1="0" x2="0" y2="1">'
    '<stop offset="0" stop-color="#8fe06a"/><stop offset="1" stop-color="#45b035"/></linearGradient></defs>'
    '<rect x="2" y="10" width="236" height="76" rx="38" fill="#2e7d22"/>'
    '<rect x="2" y="2" width="236" height="76" rx="38" fill="url(#face)"/>'
    '<ellipse cx="120" cy="18" rx="92" ry="9" fill="#ffffff" fill-opacity="0.35"/>'
)


def disc(top, bottom, rim):
    return ('<defs><linearGradient id="disc" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient></defs>'
            f'<circle cx="36" cy="36" r="33" fill="url(#disc)" stroke="{rim}" stroke-width="3"/>')


MUSIC_ICON = disc("#ffb85c", "#ff7b2e", "#e0641c") + (
    '<g fill="#ffffff">'
    '<ellipse cx="27" cy="49" rx="7.5" ry="6" transform="rotate(-20 27 49)"/>'
    '<ellipse cx="48" cy="44" rx="7.5" ry="6" transform="rotate(-20 48 44)"/>'
    '<rect x="31" y="21" width="4.5" height="28"/>'
    '<rect x="52" y="16" width="4.5" height="28"/>'
    '<polygon points="31,21 56.5,15 56.5,23 31,29"/>'
    '</g>'
)

SOUND_ICON = disc("#6cc0ff", "#2f86e8", "#1f6cc4") + (
    '<polygon points="16,30 26,30 38,20 38,52 26,42 16,42" fill="#ffffff" stroke="#ffffff" '
    'stroke-width="2" stroke-linejoin="round"/>'
    '<g fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round">'
    '<path d="M45 29 a9 9 0 0 1 0 14"/>'
    '<path d="M50 23 a16 16 0 0 1 0 26"/>'
    '</g>'
)

PICTURES = {
    "Card": (560, 520, CARD),
    "Row": (470, 104, ROW),
    "Track": (132, 64, TRACK),
    "Knob": (64, 64, KNOB),
    "Button": (240, 88, BUTTON),
    "MusicIcon": (72, 72, MUSIC_ICON),
    "SoundIcon": (72, 72, SOUND_ICON),
}


def render(width, height, body, out_file):
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'viewBox="0 0 {width} {height}">{body}</svg>')
    out_file.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", str(out_file)],
                   input=svg.encode(), check=True)


def main():
    for name, (width, height, body) in PICTURES.items():
        render(width, height, body, OUT / f"{name}.png")


if __name__ == "__main__":
    main()
