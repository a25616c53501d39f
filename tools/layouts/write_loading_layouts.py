#!/usr/bin/env python3
"""Writes the loading screen data/Layouts/LoadingScene.json: the garden
background of the shared style, the logo and title, the turning cog and
the progress figure on a counter pill. Edit this script, not the JSON."""
from layout_helpers import Output, component, image, node, pill, rect, stretch, styled

out = Output(__doc__)

out.screen("LoadingScene", [node("Canvas", stretch(), [component("LoadManager", ProgressSliderText="ProgressSliderText")], [
    node("Background", stretch(), [image("ComResources/Style/Garden")]),
    node("image_Logo", rect(0, 300, 256, 256), [image("ComResources/UI/Logo")]),
    node("text_Title", rect(0, 110, 680, 110), [styled("Tarnvale", "title", size=80)]),
    node("image_Loading", rect(0, -250, 112, 112), [image("ComResources/UI/LoadingSpinner"), component("LoadingRotate")]),
    pill("ProgressPlate", rect(0, -380, 260, 76)),
    node("ProgressSliderText", rect(0, -380, 400, 70), [styled("0.00%", "counter", size=44)]),
])])
