#!/usr/bin/env python3
"""Writes the merge guide's template data/ComResources/2DPrefabs/CombineGuide.json:
three step overlays, each a dim GuideMask with a hole, a pointing finger and
a hint. Positions follow the main screen's reference layout (720 x 1280):
the quick-buy button at the bottom centre, the board in the middle. Edit this
script, not the JSON."""
from layout_helpers import Output, backing, color, image, node, rect, role_button, stretch

out = Output(__doc__)
DIM = color("dim")
FINGER = "ComResources/Board/Hand"


def mask(step, hole=None):
    """A dim layer over the whole screen; with a hole, touches inside it reach the screen."""
    fields = {"color": DIM, "IsRaycast": True}
    children = []
    if hole:
        fields["TargetItem"] = f"{step}/Mask/Hole"
        children.append(node("Hole", rect(*hole)))
    return node("Mask", stretch(), [{"type": "GuideMask", "fields": fields}], children)


def finger(name, x, y):
    return node(name, rect(x, y, 100, 100), [image(FINGER, aspect=True)])


def hint(value, y, w=600, h=110):
    """The hint on its dark backing, placed clear of every button it does not point at."""
    return backing("Hint", rect(0, y, w, h), value)


# The quick-buy button and the board of the main screen. The hints lie over
# the dimmed board or the gap above it, never over a button.
BUY_HOLE = (0, -540, 300, 170)
BOARD_HOLE = (0, 30, 600, 750)
# A new player's first unit stands on the board's middle-left slot and the
# first quick buy lands on the open slot beside it: the finger slides across.
FIRST_UNIT = (-74, 30)

guide = node("CombineGuide", stretch(), [
    {"type": "CombineGuide", "fields": {
        "Setp1": "Setp1", "Setp2": "Setp2", "Setp3": "Setp3",
        "Finger1": "Setp1/Finger1", "Finger2": "Setp2/Fingers/Finger2", "Btn_Setp3": "Setp3/Btn_Setp3"}}], [
    node("Setp1", stretch(), children=[
        mask("Setp1", BUY_HOLE),
        hint("点击购买一个新单位", -262, 460, 90),
        finger("Finger1", 60, -500)]),
    node("Setp2", stretch(), children=[
        mask("Setp2", BOARD_HOLE),
        hint("把两个相同的单位拖到一起合成", 452, 600, 90),
        node("Fingers", rect(*FIRST_UNIT, 10, 10), children=[finger("Finger2", 0, 0)])], active=False),
    node("Setp3", stretch(), children=[
        mask("Setp3"),
        hint("合成成功！继续合成更高级的单位吧", 120, 600, 130),
        role_button("Btn_Setp3", rect(0, -60, 280, 96), "confirm", "好的", label="Label", button=False)], active=False),
])

out.template("CombineGuide", guide)
