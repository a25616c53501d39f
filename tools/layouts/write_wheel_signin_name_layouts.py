#!/usr/bin/env python3
"""Writes the templates of the lucky wheel (RotateWheelPanel), the daily
sign-in (SignInPanel) and the name and avatar panel (ChangeNamePanel, placed
on the main screen by write_demo_layouts.py) under
data/ComResources/2DPrefabs/: framed popups with a title ribbon and buttons by
role from the shared style (layout_helpers.py,
data/ComResources/Style/Style.json); the wheel, its lamps and prizes, the
day marks and the avatar mark come from tools/art/render_wheel_art.py. Positions are in the reference layout
(720 x 1280), from the centre with y upwards. Edit this script, not the JSON."""
import math

from layout_helpers import (Output, backdrop, close_corner, component, framed, image, node, popup_card, rect,
                            role_button, stretch, styled)

out = Output(__doc__)
UI = "ComResources/UI"


def caption(name, value, r, role="heading", size=None, color=None, align="MiddleCenter", active=True):
    return node(name, r, [styled(value, role, align=align, size=size, text_color=color)], active=active)


def glossy(name, r, role, label, icon=None, active=True, card="Card"):
    """A button of the style; with an icon, the icon at its left and the caption beside it."""
    children = []
    if icon:
        children.append(node("Icon", rect(-72, 2, 44, 44), [image(icon, aspect=True)]))
    children.append(node("Label", rect(28 if icon else 0, 0, 150 if icon else 230, 80), [styled(label, "button")]))
    return role_button(name, r, role, children=children, active=active, target_graphic=f"{card}/{name}")


def corner(width, height, name="btn_Close", card="Card"):
    return close_corner(name, width / 2 - 22, height / 2 - 22, target_graphic=f"{card}/{name}")


# ---- the lucky wheel ----

LAMPS = 24
LAMP_RADIUS = 262
SECTOR_H = 212
# Sectors 3 and 5 keep these labels; the others take theirs from the wheel table.
FIXED_LABELS = {3: ("20颗钻石", "钻石"), 5: ("金币大奖", "24小时收益")}


def lamps(name, parity):
    spots = []
    for i in range(parity, LAMPS, 2):
        angle = math.radians(i * 360 / LAMPS)
        spots.append(node(f"Lamp{i}", rect(round(LAMP_RADIUS * math.sin(angle), 1),
                                          round(LAMP_RADIUS * math.cos(angle), 1), 30, 30),
                          [image(f"{UI}/Wheel/Lamp")]))
    return node(name, rect(0, 0, 10, 10), children=spots, active=parity == 0)


def sector(i):
    prize, reward = FIXED_LABELS.get(i, ("", ""))
    r = rect(0, 0, 150, SECTOR_H, pivot=(0.5, 0))
    r["rotation"] = -60 * i
    return node(f"Sector{i}", r, [styled(prize, "heading", align="UpperCenter", size=24)], [
        node("Text", rect(0, 58, 150, 30), [styled(reward, "body", size=19)]),
        node("Icon", rect(0, -8, 64, 64), [image(f"{UI}/Wheel/Prize{i}", aspect=True)])])


wheel_area = node("WheelArea", rect(0, 60, 640, 640), children=[
    node("Rays", rect(0, 0, 700, 700), [image(f"{UI}/Rays", color="#fff2b070")]),
    node("bigDeng1", rect(0, 0, 640, 640), [image(f"{UI}/Wheel/Glow", color="#ffe07a")]),
    node("Rim", rect(0, 0, 580, 580), [image(f"{UI}/Wheel/Rim")]),
    node("bigDeng2", rect(0, 0, 560, 560), [image(f"{UI}/Wheel/Glow", color="#ffffff")]),
    lamps("deng1", 0),
    lamps("deng2", 1),
    node("Wheel", rect(0, 0, 480, 480), [image(f"{UI}/Wheel/Disc")], [sector(i) for i in range(6)]),
    node("Hub", rect(0, 0, 110, 110), [image(f"{UI}/Wheel/Hub")]),
    node("Pointer", rect(0, 228, 80, 106), [image(f"{UI}/Wheel/Pointer")]),
])

PRIZE_W, PRIZE_H = 480, 440
prize_card = node("RewardPanel", stretch(), [backdrop()], [
    popup_card(PRIZE_W, PRIZE_H, "恭喜获得", y=40, children=[
        node("Icons", rect(0, 40, 140, 140), children=[
            node(f"Prize{i}", rect(0, 0, 140, 140), [image(f"{UI}/Wheel/Prize{i}", aspect=True)], active=False)
            for i in range(6)]),
        caption("textReward", "", rect(0, -70, 420, 50), size=34),
        glossy("btn_GeteReward", rect(0, -155, 260, 90), "confirm", "领取", card="RewardPanel/Card"),
        corner(PRIZE_W, PRIZE_H, "btn_CloseReward", card="RewardPanel/Card")])],
    active=False)

WHEEL_W, WHEEL_H = 660, 1000
wheel_card = popup_card(WHEEL_W, WHEEL_H, "幸运转盘", [
    corner(WHEEL_W, WHEEL_H),
    wheel_area,
    node("FreeTimesInfo", rect(0, -290, 560, 44), children=[
        caption("Caption", "免费次数", rect(-170, 0, 150, 44), "body", size=26),
        caption("lastTimes", "[3/3]", rect(-50, 0, 100, 44), size=28, color="amount"),
        caption("ClockCaption", "恢复", rect(70, 0, 80, 44), "body", size=26),
        caption("lastTime", "08:00:00", rect(175, 0, 140, 44), size=28, color="green_ink")]),
    glossy("btn_Get", rect(-150, -385, 270, 92), "confirm", "5 抽奖", icon=f"{UI}/Diamond"),
    glossy("btn_Free", rect(150, -385, 270, 92), "video", "免费抽奖", icon=f"{UI}/Wheel/VideoIcon"),
])

CARD = "Card"
out.template("RotateWheelPanel", node("RotateWheelPanel", stretch(), [
    backdrop(),
    component("RotateWheelPanel", PanelGrading=0, btn_Close=f"{CARD}/btn_Close", btn_Get=f"{CARD}/btn_Get",
              btn_Free=f"{CARD}/btn_Free", btn_CloseReward="RewardPanel/Card/btn_CloseReward",
              btn_GeteReward="RewardPanel/Card/btn_GeteReward", Wheel=f"{CARD}/WheelArea/Wheel",
              RewardPanel="RewardPanel", textReward="RewardPanel/Card/textReward",
              rewardIconList=[f"RewardPanel/Card/Icons/Prize{i}" for i in range(6)],
              FreeTimesInfo=f"{CARD}/FreeTimesInfo", lastTimes=f"{CARD}/FreeTimesInfo/lastTimes",
              lastTime=f"{CARD}/FreeTimesInfo/lastTime"),
    component("RotateWheelAnimator", deng1=f"{CARD}/WheelArea/deng1", deng2=f"{CARD}/WheelArea/deng2",
              bigDeng1=f"{CARD}/WheelArea/bigDeng1", bigDeng2=f"{CARD}/WheelArea/bigDeng2",
              wheel=f"{CARD}/WheelArea/Rays", free=f"{CARD}/btn_Free")],
    [wheel_card, prize_card]))

# ---- the daily sign-in ----

DAY_SPOTS = [(-225, 105), (-75, 105), (75, 105), (225, 105), (-150, -90), (0, -90), (150, -90)]


def day(i, x, y):
    return node(f"Day{i + 1}", rect(x, y, 140, 170), [framed("plate")], [
        caption("DayText", "", rect(0, 58, 130, 36), "body", size=24),
        node("Icon", rect(0, 6, 62, 62), [image(f"{UI}/Diamond", aspect=True)]),
        caption("DiamondText", "", rect(0, -50, 130, 40), size=28, color="diamond_ink"),
        node("Kuang", rect(0, 0, 150, 180), [image(f"{UI}/SignIn/Frame")], active=False),
        node("Mask", rect(0, 0, 140, 170), [image(f"{UI}/SignIn/Mask")], active=False)])


SIGN_W, SIGN_H = 660, 760
sign_in_card = popup_card(SIGN_W, SIGN_H, "每日签到", [
    corner(SIGN_W, SIGN_H),
    caption("Hint", "连续签到，第七天领取大奖", rect(0, 250, 560, 40), "body_soft", size=26),
    node("SignInPool", rect(0, 30, 620, 400), children=[day(i, x, y) for i, (x, y) in enumerate(DAY_SPOTS)]),
    caption("text_Welcome", "今天已签到，明天再来吧", rect(0, -270, 560, 60), size=30, color="green_ink",
            active=False),
    glossy("btn_SignIn", rect(-150, -270, 270, 92), "confirm", "签到"),
    glossy("btn_Double", rect(150, -270, 270, 92), "video", "五倍领取", icon=f"{UI}/Wheel/VideoIcon"),
])

out.template("SignInPanel", node("SignInPanel", stretch(), [
    backdrop(),
    component("SignInPanel", PanelGrading=0, btn_Close=f"{CARD}/btn_Close", btn_SignIn=f"{CARD}/btn_SignIn",
              btn_Double=f"{CARD}/btn_Double", text_Welcome=f"{CARD}/text_Welcome",
              SignInPool=f"{CARD}/SignInPool")],
    [sign_in_card]))

# ---- the name and avatar panel ----

# The avatar toggles: the first is the template the panel copies for the others.
avatar = node("1", rect(0, 0, 104, 104), [
    {**framed("plate", touch=True)},
    component("Toggle", group="Card/HeadIconParent", graphic="Card/HeadIconParent/1/Image")], [
    node("Head", rect(0, 0, 86, 86), [image(aspect=True)]),
    node("Image", rect(0, 0, 104, 104), [image(f"{UI}/Name/Chosen")], active=False)])

NAME_W, NAME_H = 620, 880
name_card = popup_card(NAME_W, NAME_H, "名字和头像", [
    corner(NAME_W, NAME_H),
    caption("NowNameCaption", "当前名字", rect(-170, 300, 160, 44), "body", size=26),
    caption("NowName", "", rect(60, 300, 300, 44), size=30, color="amount", align="MiddleLeft"),
    node("InputName", rect(0, 220, 470, 80), [
        framed("slot", touch=True),
        component("InputField", textComponent="Card/InputName/Text", placeholder="Card/InputName/Placeholder",
                  characterLimit=0)], [
        node("Text", rect(0, 0, 430, 70), [styled("", "body", align="MiddleLeft", size=32)]),
        node("Placeholder", rect(0, 0, 430, 70), [styled("输入新名字", "body", align="MiddleLeft", size=30, text_color="ink_soft")])]),
    caption("InvalidName", "名字无效", rect(0, 145, 400, 36), size=24, color="close", active=False),
    caption("AvatarCaption", "选择头像", rect(0, 152, 300, 36), "body", size=28),
    node("HeadIconParent", rect(0, -90, 460, 460), [component("ToggleGroup")], [avatar]),
    caption("WaitNetwork", "请稍候…", rect(0, -330, 300, 40), "body_soft", size=24, active=False),
    glossy("btn_UploadName", rect(0, -375, 270, 92), "confirm", "确定"),
])

out.template("ChangeNamePanel", node("ChangeNamePanel", stretch(), [
    backdrop(),
    component("ChangeNamePanel", btn_UploadName="Card/btn_UploadName", btn_Close="Card/btn_Close",
              WaitNetwork="Card/WaitNetwork", HeadIconParent="Card/HeadIconParent", NowName="Card/NowName",
              InputName="Card/InputName", InvalidName="Card/InvalidName")],
    [name_card]))
