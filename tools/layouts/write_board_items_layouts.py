#!/usr/bin/env python3
"""Writes the templates of what stands on the board, under
data/ComResources/2DPrefabs/: the unit Bow1 (its picture, level badge,
income label, the coin it shows when full and its merge effects) and the
gift boxes Box1 to Box4 with the parachute they fall on. Texts and badges
use the shared style (layout_helpers.py). Edit this script, not the JSON."""
from layout_helpers import Output, component, framed, image, node, rect, styled

out = Output(__doc__)
COIN = "ComResources/Board/Coin"

gun = node("Gun", rect(0, 0, 120, 120), [
    image(touch=True, aspect=True),
    component("GunsLiuGuang", width=0.25, intervalTime=2, offestX=0.3, loopOnecTime=0.8)])
# The unit picture a little larger than its rect, so its plate fills the slot.
gun["rect"]["scale"] = [1.2, 1.2]

out.template("Bow1", node("Bow1", rect(0, 0, 150, 150), [
    component("Draggable", levelText="LevelMask/levelText", incomeText="incomeText", image_Gun="Gun",
              image_Left="Left", image_Right="Right", dragedImage="Gun", CoinGet="CoinGet", CoinFly="CoinFly",
              Points=["Points/P1", "Points/P2", "Points/P3"], effectImage="effectImage", levelMask="LevelMask"),
    component("Droppable")], [
    node("effectImage", rect(0, 0, 156, 156), [image(color=[1, 0.9, 0.2, 0.8]), component("TwinkleController",
                                                                                          twinkleSpeed=2)],
         active=False),
    gun,
    node("Left", rect(0, 0, 120, 120), [image(color=[1, 1, 1, 0.8])], active=False),
    node("Right", rect(0, 0, 120, 120), [image(color=[1, 1, 1, 0.8])], active=False),
    # The level badge: a small counter pill at the picture's top left corner.
    node("LevelMask", rect(-52, 52, 42, 36), [framed("pill")], [
        node("levelText", rect(0, 0, 42, 36), [styled("1", "counter", size=22)])], active=False),
    # The income label rides under the picture with a dark rim, readable on any plate.
    node("incomeText", rect(0, -60, 150, 28), [styled("", "caption", size=20, text_color="gold")]),
    node("CoinGet", rect(50, 55, 40, 40), [image(COIN)], active=False),
    node("Points", rect(0, 0, 10, 10), children=[
        node(f"P{i + 1}", rect(x, y, 4, 4)) for i, (x, y) in enumerate([(20, 80), (40, 110), (60, 90)])]),
    {**node("CoinFly", rect(0, 40, 36, 36), [image(COIN)]),
     "rect": {**rect(0, 40, 36, 36), "scale": [0, 0]}},
], tag="Draggable"))

for kind in range(1, 5):
    out.template(f"Box{kind}", node(f"Box{kind}", rect(0, 0, 130, 130), [
        component("BoxScript", btn_Box="Image", isAdBox=kind == 4, parachute="Parachute")], [
        # Above the box, shown only while it falls.
        node("Parachute", rect(0, 110, 130, 130), [image("ComResources/Board/Parachute", aspect=True)],
             active=False),
        node("Image", rect(0, 0, 120, 120), [image(f"ComResources/Board/Box{kind}", touch=True),
                                             component("Button")])]))
