#!/usr/bin/env python3
"""Renders the weather screen's reward-bubble pictures into
data/ComResources/Bubble/: a soft translucent bubble holding a coin, a
diamond or a cash note (Coin, Diamond, Money).
Drawn from hand-written SVG; rsvg-convert (librsvg2-bin) rasterises them.

    python3 tools/art/render_bubble_art.py
"""

import pathlib
import subprocess

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "data" / "ComResources" / "Bubble"

SHELL = (
    '<defs>'
    '<radialGradient id="body" cx="50%" cy="50%" r="50%">'
    '<stop offset="0.55" stop-color="#ffffff" stop-opacity="0.08"/>'
    '<stop offset="0.9" stop-color="#bfe8ff" stop-opacity="0.45"/>'
    '<stop offset="1" stop-color="#ffffff" stop-opacity="0.8"/>'
    '</radialGradient>'
    '</defs>'
    '<circle cx="64" cy="64" r="60" fill="url(#body)"/>'
    '<circle cx="64" cy="64" r="59" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="2"/>'
    '<ellipse cx="42" cy="36" rx="16" ry="9" transform="rotate(-35 42 36)" fill="#ffffff" fill-opacity="0.75"/>'
)

CONTENT = {
    "Coin": ('<circle cx="64" cy="66" r="28" fill="#f5c020" stroke="#b88a10" stroke-width="4"/>'
             '<circle cx="64" cy="66" r="19" fill="none" stroke="#fff0a0" stroke-width="3"/>'),
    "Diamond": ('<polygon points="64,96 34,58 46,42 82,42 94,58" fill="#40d0f0" stroke="#1070a0" stroke-width="3"/>'
                '<polygon points="46,42 56,58 72,58 82,42" fill="#a0f0ff"/>'
                '<line x1="34" y1="58" x2="94" y2="58" stroke="#1070a0" stroke-width="2"/>'),
    "Money": ('<rect x="30" y="46" width="68" height="40" rx="6" fill="#5fb760" stroke="#2f7d32" stroke-width="3"/>'
              '<circle cx="64" cy="66" r="12" fill="#2f7d32"/>'
              '<text x="64" y="72" font-family="sans-serif" font-size="17" font-weight="bold" '
              'text-anchor="middle" fill="#ffffff">¥</text>'),
}


def render(body, out_file):
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">'
           f'{body}{SHELL}</svg>')
    out_file.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["rsvg-convert", "-w", "128", "-h", "128", "-o", str(out_file)], input=svg.encode(), check=True)


def main():
    for name, body in CONTENT.items():
        render(body, OUT / f"{name}.png")


if __name__ == "__main__":
    main()
