#!/usr/bin/env python3
"""Writes the weather screen's templates under data/ComResources/2DPrefabs/:
WeatherPanel (the screen), its items WeatherDay, WeatherHour, Weather15Day,
the reward bubble Bubble, and the city selection SelectCity with its list
items. The screen repeats
its items many times, so the files are generated; edit this script, not
the JSON."""
from layout_helpers import (Output, backdrop, backing, close_corner, color, framed, image, instance, node,
                            role_button, stretch, styled, top_rect)

out = Output(__doc__)


def sky(value, size, align="MiddleCenter"):
    """A text over the sky: white with the style's dark rim, readable over the
    light day sky, the clouds and the night alike."""
    return styled(value, "caption", align, size=size)


def gradient(top, bottom, w=720, h=1280):
    """A vertical gradient over a stretched rect of the reference size."""
    x, y = w / 2, h / 2
    return {"type": "Shape", "fields": {
        "raycast_target": False,
        "vertices": [{"position": [-x, -y], "color": bottom}, {"position": [x, -y], "color": bottom},
                     {"position": [x, y], "color": top}, {"position": [-x, y], "color": top}],
        "triangles": [0, 1, 2, 2, 3, 0]}}


def mark(name, top):
    return node(name, top_rect(0, top, 4, 4))


def point(name, top, label, label_offset):
    """A temperature point with its label riding above or below it."""
    return node(name, top_rect(0, top, 14, 14, pivot=(0.5, 0.5)), [image("Icon/Sky/Dot")], [
        node(label, top_rect(0, -label_offset, 80, 26, anchor=(0.5, 0.5), pivot=(0.5, 0.5)),
             [sky("", 22)])])


# ---- items ----

HOUR_W, HOUR_H = 90, 200
out.template("WeatherHour", node("WeatherHour", top_rect(0, 0, HOUR_W, HOUR_H, anchor=(0, 1), pivot=(0.5, 1)), [
    {"type": "WeatherHour", "fields": {
        "tr_top": "tr_top", "tr_down": "tr_down", "TempGo": "Temperature",
        "text_temp": "Temperature/text_temp", "WeatherIcon": "WeatherIcon", "text_Windir": "text_Windir",
        "text_windLv": "text_windLv", "text_Hour": "text_Hour", "PolutionLv": "PolutionHeng/PolutionLv",
        "PolutionHeng": "PolutionHeng"}}], [
    node("text_Hour", top_rect(0, 2, HOUR_W, 24), [sky("--:00", 20)]),
    node("WeatherIcon", top_rect(0, 26, 48, 48), [image(aspect=True)]),
    mark("tr_top", 96),
    mark("tr_down", 134),
    point("Temperature", 115, "text_temp", 20),
    node("text_Windir", top_rect(0, 142, HOUR_W, 20), [sky("", 18)]),
    node("text_windLv", top_rect(0, 161, HOUR_W, 18), [sky("", 18)]),
    node("PolutionHeng", top_rect(0, 180, 64, 18), [image()], [
        node("PolutionLv", stretch(), [sky("", 15)])]),
]))

DAY15_W, DAY15_H = 96, 396
out.template("Weather15Day", node("Weather15Day", top_rect(0, 0, DAY15_W, DAY15_H, anchor=(0, 1), pivot=(0.5, 1)), [
    {"type": "Weather15Day", "fields": {
        "tr_topDay": "tr_topDay", "tr_downDay": "tr_downDay", "TempGoDay": "TemperatureDay",
        "WeatherIconDay": "WeatherIconDay", "text_WeatherDay": "text_WeatherDay",
        "text_tempDay": "TemperatureDay/text_tempDay",
        "tr_topNight": "tr_topNight", "tr_downNight": "tr_downNight", "TempGoNight": "TemperatureNight",
        "WeatherIconNight": "WeatherIconNight", "text_WeatherNight": "text_WeatherNight",
        "text_tempNight": "TemperatureNight/text_tempNight",
        "text_Day": "text_Day", "text_Weak": "text_Weak", "text_Windir": "text_Windir",
        "text_windLv": "text_windLv"}}], [
    node("text_Weak", top_rect(0, 2, DAY15_W, 26), [sky("", 22)]),
    node("text_Day", top_rect(0, 28, DAY15_W, 20), [sky("", 17)]),
    node("WeatherIconDay", top_rect(0, 50, 46, 46), [image(aspect=True)]),
    node("text_WeatherDay", top_rect(0, 98, DAY15_W, 22), [sky("", 19)]),
    mark("tr_topDay", 146),
    mark("tr_downDay", 196),
    point("TemperatureDay", 170, "text_tempDay", 20),
    mark("tr_topNight", 222),
    mark("tr_downNight", 272),
    point("TemperatureNight", 250, "text_tempNight", -20),
    node("WeatherIconNight", top_rect(0, 292, 44, 44), [image(aspect=True)]),
    node("text_WeatherNight", top_rect(0, 338, DAY15_W, 22), [sky("", 19)]),
    node("text_Windir", top_rect(0, 360, DAY15_W, 18), [sky("", 16)]),
    node("text_windLv", top_rect(0, 378, DAY15_W, 18), [sky("", 16)]),
]))

ROW_H = 50
out.template("WeatherDay", node("WeatherDay", top_rect(0, 0, 680, ROW_H, anchor=(0.5, 1)), [
    {"type": "WeatherDay", "fields": {"text_date": "text_date", "text_temp": "text_temp",
                                      "WeatherIcon": "WeatherIcon", "text_weather": "text_weather",
                                      "text_wind": "text_wind"}}], [
    node("text_date", top_rect(24, 0, 100, ROW_H, anchor=(0, 1), pivot=(0, 1)), [sky("", 26, "MiddleLeft")]),
    node("WeatherIcon", top_rect(130, 3, 44, 44, anchor=(0, 1), pivot=(0, 1)), [image(aspect=True)]),
    node("text_weather", top_rect(184, 0, 150, ROW_H, anchor=(0, 1), pivot=(0, 1)), [sky("", 26, "MiddleLeft")]),
    node("text_wind", top_rect(330, 0, 170, ROW_H, anchor=(0, 1), pivot=(0, 1)), [sky("", 22, "MiddleLeft")]),
    node("text_temp", top_rect(-24, 0, 160, ROW_H, anchor=(1, 1), pivot=(1, 1)), [sky("", 26, "MiddleRight")]),
]))


def list_item(kind, tint):
    """One name of a city list on a plate of the style, tinted per list."""
    return node(kind, top_rect(0, 0, 200, 64, anchor=(0, 1), pivot=(0, 1)), [
        framed("plate", tint=tint, touch=True),
        {"type": kind, "fields": {"text_Name": "text_Name", "btn": ""}}], [
        node("text_Name", stretch(), [styled("", "body", size=26)])])


for kind, tint in (("Province", "#ffffff"), ("SecondCity", "#fff0d8"), ("ThirdCity", "#ffe2b8")):
    description = list_item(kind, tint)
    description["components"][1]["fields"]["btn"] = "."
    out.template(kind, description)


# ---- city selection ----

COLUMN_W, LIST_TOP, LIST_H = 220, 190, 1040


def column(name, x, root, item):
    return node(name, top_rect(x, LIST_TOP, COLUMN_W, LIST_H, anchor=(0.5, 1)), [
        image(color=color("cream"), touch=True),
        {"type": "ScrollView", "fields": {"content": f"Card/{name}/{root}", "horizontal": False, "vertical": True,
                                          "movementType": 2}}], [
        node(root, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                    "anchoredPosition": [0, 0], "sizeDelta": [0, 64]}, children=[
            instance(item, item)])])


out.template("SelectCity", node("SelectCity", stretch(), [
    image(color="#0b1a2ecc", touch=True),
    {"type": "SelectCity", "fields": {
        "text_NowCity": "Card/text_NowCity", "btn_Close": "Card/btn_Close",
        "ProvinceRoot": "Card/Provinces/ProvinceRoot", "SceondCity": "Card/SceondCity",
        "SecRoot": "Card/SceondCity/SecRoot", "ThirdCity": "Card/ThirdCity",
        "ThirdRoot": "Card/ThirdCity/ThirdRoot", "NetWait": "NetWait"}}], [
    node("Card", top_rect(0, 20, 700, 1240), [framed("popup", touch=True)], [
        node("Ribbon", top_rect(0, 14, 360, 84), [framed("ribbon")]),
        node("Title", top_rect(0, 18, 300, 64), [styled("选择城市", "title", size=38)]),
        node("text_NowCity", top_rect(0, 96, 600, 40), [styled("", "body")]),
        node("Hint", top_rect(0, 140, 660, 40), [styled("省份 · 城市 · 区县", "body_soft")]),
        role_button("btn_Close", top_rect(-24, 26, 120, 60, anchor=(1, 1), pivot=(1, 1)), "close", "关闭",
                    caption_role="button_small", label="Label", button=False),
        column("Provinces", -COLUMN_W - 6, "ProvinceRoot", "Province"),
        node("SceondCity", top_rect(0, LIST_TOP, COLUMN_W, LIST_H), [
            image(color=color("cream"), touch=True),
            {"type": "ScrollView", "fields": {"content": "Card/SceondCity/SecRoot", "horizontal": False, "vertical": True,
                                              "movementType": 2}}], [
            node("SecRoot", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                             "anchoredPosition": [0, 0], "sizeDelta": [0, 64]}, children=[
                instance("SecondCity", "SecondCity")])], active=False),
        node("ThirdCity", top_rect(COLUMN_W + 6, LIST_TOP, COLUMN_W, LIST_H), [
            image(color=color("cream"), touch=True),
            {"type": "ScrollView", "fields": {"content": "Card/ThirdCity/ThirdRoot", "horizontal": False, "vertical": True,
                                              "movementType": 2}}], [
            node("ThirdRoot", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                               "anchoredPosition": [0, 0], "sizeDelta": [0, 64]}, children=[
                instance("ThirdCity", "ThirdCity")])], active=False),
    ]),
    node("NetWait", stretch(), [backdrop()], [
        backing("Plate", top_rect(0, 590, 460, 100), "正在获取天气…", label="Label")], active=False),
]))


# ---- the weather screen ----

def life_cell(x, label, field):
    return node(f"Life_{field}", top_rect(x, 0, 160, 70), [image(color="#ffffff1f")], [
        node("Label", top_rect(0, 6, 160, 26), [sky(label, 20)]),
        node(field, top_rect(0, 32, 160, 34), [sky("--", 26)])])


hours = [instance("WeatherHour", f"Hour{i}",
                  top_rect(HOUR_W / 2 + i * HOUR_W, 0, HOUR_W, HOUR_H, anchor=(0, 1), pivot=(0.5, 1)))
         for i in range(24)]
days15 = [instance("Weather15Day", f"Day{i}",
                   top_rect(DAY15_W / 2 + i * DAY15_W, 0, DAY15_W, DAY15_H, anchor=(0, 1), pivot=(0.5, 1)))
          for i in range(15)]
days = [instance("WeatherDay", f"Day{i}", top_rect(0, i * ROW_H, 680, ROW_H)) for i in range(3)]


def strip(name, top, height, root, width, line, line_type, items):
    return node(name, top_rect(0, top, 720, height), [
        image(color="#0000001a", touch=True),
        {"type": "ScrollView", "fields": {"content": f"{name}/{root}", "horizontal": True, "vertical": False,
                                          "movementType": 2}}], [
        node(root, top_rect(0, 0, width, height, anchor=(0, 1), pivot=(0, 1)), children=[
            node(line, stretch(), [{"type": line_type, "fields": {"raycast_target": False}}]),
            *items])])


clouds = [
    node("CloudSmall", top_rect(-453, 0, 240, 110, anchor=(0.5, 0.5), pivot=(0.5, 0.5)), [image("Icon/Sky/CloudSmall", "#ffffffcc")]),
    node("CloudMiddle", top_rect(139, 0, 320, 140, anchor=(0.5, 0.5), pivot=(0.5, 0.5)), [image("Icon/Sky/CloudMiddle", "#ffffffaa")]),
    node("CloudBig", top_rect(-284, 0, 420, 180, anchor=(0.5, 0.5), pivot=(0.5, 0.5)), [image("Icon/Sky/CloudBig", "#ffffff88")]),
    node("CloudBig1", top_rect(521, 0, 420, 180, anchor=(0.5, 0.5), pivot=(0.5, 0.5)), [image("Icon/Sky/CloudBig", "#ffffff99")]),
]

# ---- the reward bubbles ----

BUBBLE = 96
# The spots a bubble can float on, (x, top of its centre): along the sides
# of the current conditions, clear of the buttons and the strips.
BUBBLE_SPOTS = [(-300, 150), (300, 150), (-300, 268), (300, 268), (-195, 205), (195, 205)]

out.template("Bubble", node("Bubble", top_rect(0, 0, BUBBLE, BUBBLE, anchor=(0.5, 0.5), pivot=(0.5, 0.5)), [
    {"type": "Bubble", "fields": {"TextValue": "TextValue", "Icon": "Icon", "Btn": "Btn"}}], [
    node("Icon", stretch(), [image("ComResources/Bubble/Coin", aspect=True)]),
    node("TextValue", top_rect(0, BUBBLE - 18, 160, 28), [sky("", 22)]),
    node("Btn", stretch(), [image(color="#ffffff00", touch=True)])]))


def celebration(name, picture):
    return node(name, top_rect(0, 150, 220, 220), [image(picture, aspect=True)], active=False)


def bubble_spot(i, x, top):
    return node(f"Point{i}", top_rect(x, top, BUBBLE, BUBBLE, pivot=(0.5, 0.5)))


# Paths of a screen template start at its top node.
BOX = "BubbleRoot/BubbleRewardPanel/Box"
bubble_panel = node("BubbleRewardPanel", stretch(), [
    image(color="#00000080", touch=True),
    {"type": "BubbleReward", "fields": {f: f"{BOX}/{path}" for f, path in [
        ("BtnClose", "BtnClose"), ("BtnAd", "BtnAd"), ("Title", "Title"), ("Reward", "Reward"),
        ("RewardType", "RewardType"), ("BtnText", "BtnAd/BtnText"),
        ("P_Coin", "P_Coin"), ("P_Diamond", "P_Diamond"), ("P_Money", "P_Money")]}}], [
    node("Box", top_rect(0, 0, 520, 480, anchor=(0.5, 0.5), pivot=(0.5, 0.5)), [framed("popup", touch=True)], [
        node("Ribbon", top_rect(0, -34, 400, 84), [framed("ribbon")]),
        node("Title", top_rect(0, -30, 320, 64), [styled("", "title", size=36)]),
        node("Reward", top_rect(0, 120, 480, 80), [styled("", "amount", size=60)]),
        node("RewardType", top_rect(0, 200, 480, 40), [styled("", "body_soft", size=28)]),
        role_button("BtnAd", top_rect(0, 290, 300, 86), "video", "", label="BtnText", button=False),
        {**close_corner("BtnClose", 0, 0, 60, label="Label", button=False),
         "rect": top_rect(12, -12, 60, 60, anchor=(1, 1), pivot=(1, 1))},
        celebration("P_Coin", "ComResources/Bubble/Coin"),
        celebration("P_Diamond", "ComResources/Bubble/Diamond"),
        celebration("P_Money", "ComResources/Bubble/Money"),
    ])])

bubble_root = node("BubbleRoot", stretch(), [
    {"type": "BubbleManager", "fields": {
        "BubbleIconCoin": "ComResources/Bubble/Coin", "BubbleIconDiamond": "ComResources/Bubble/Diamond",
        "BubbleIconMoney": "ComResources/Bubble/Money", "Templete": "BubbleRoot/Templete",
        "BubbleRewardPanel": "BubbleRoot/BubbleRewardPanel",
        "Points": [f"BubbleRoot/Points/Point{i}" for i in range(len(BUBBLE_SPOTS))]}}], [
    node("Points", stretch(), children=[bubble_spot(i, x, top) for i, (x, top) in enumerate(BUBBLE_SPOTS)]),
    instance("Bubble", "Templete", active=False),
    bubble_panel])

def guide_mask(target=None):
    """A dim layer; with a target its hole lets touches reach the target."""
    fields = {"color": "#000000a0", "IsRaycast": True}
    if target:
        fields["TargetItem"] = target
    return node("Mask", stretch(), [{"type": "GuideMask", "fields": fields}])


def guide_finger(name, x, top):
    # The hand picture points down and to the right; turned a quarter it points up at its target.
    r = top_rect(x, top, 110, 110, anchor=(0.5, 0.5), pivot=(0.5, 0.5))
    r["rotation"] = 90
    return node(name, r, [image("ComResources/Board/Hand", aspect=True)])


# The first-run guide: a welcome with its own button, then a pointer at the
# merge game button. Hidden until the screen finds the guide unfinished.
guide_weather = node("Guide_Weather", stretch(), [
    {"type": "WeatherGuide", "fields": {
        "Setp1": "Guide_Weather/Setp1", "Setp2": "Guide_Weather/Setp2",
        "Btn_Setp1": "Guide_Weather/Setp1/Btn_Setp1", "Finger1": "Guide_Weather/Setp1/Fingers/Finger1",
        "Finger2": "Guide_Weather/Setp2/Fingers/Finger2"}}], [
    node("Setp1", stretch(), children=[
        guide_mask(),
        backing("Hint", top_rect(0, 440, 620, 150), "欢迎来到天气小镇！这里能看到你所在城市的天气"),
        role_button("Btn_Setp1", top_rect(0, 620, 260, 90), "confirm", "知道了", label="Label", button=False),
        # Local y 0 rises to 200: from below the button up to it.
        node("Fingers", top_rect(110, 930, 10, 10), children=[guide_finger("Finger1", 0, 0)]),
    ]),
    node("Setp2", stretch(), children=[
        guide_mask("Top/btn_Garden"),
        backing("Hint", top_rect(-70, 330, 540, 130), "点击右上角的“合成游戏”，开始赚金币吧"),
        # Local y 0 rises to 750: from low on the screen up to the merge game button.
        node("Fingers", top_rect(265, 870, 10, 10), children=[guide_finger("Finger2", 0, 0)]),
    ], active=False),
], active=False)

out.template("WeatherPanel", node("WeatherPanel", stretch(), [
    {"type": "WeatherPanel", "fields": {
        "Day": "Sky/Day", "Night": "Sky/Night", "Rain": "Sky/Rain", "Cloud": "Sky/Cloud", "Train": "Sky/Train",
        "text_CityName": "Top/text_CityName", "text_Temp": "Now/text_Temp", "text_Weather": "Now/text_Weather",
        "text_Detail": "Now/text_Detail", "PolutionL": "Now/Air/PolutionL", "text_polution": "Now/Air/text_polution",
        "text_Cold": "Life/Life_text_Cold/text_Cold", "text_Fishing": "Life/Life_text_Fishing/text_Fishing",
        "text_Car": "Life/Life_text_Car/text_Car", "text_Sun": "Life/Life_text_Sun/text_Sun",
        "DayRoot": "Days/DayRoot", "HourRoot": "Hours/HourRoot", "Day15Root": "Days15/Day15Root",
        "Line": "Hours/HourRoot/Line", "Line15Day": "Days15/Day15Root/Line15Day",
        "PolutionLeaf": [f"Icon/Air/Leaf{g}" for g in range(6)],
        "PolutionHeng": [f"Icon/Air/Heng{g}" for g in range(6)],
        "btn_Garden": "Top/btn_Garden", "btn_ChangeCity": "Top/btn_ChangeCity",
        "ChangeCityPanel": "SelectCity", "BubbleRoot": "BubbleRoot", "LoadImage": "LoadImage",
        "Guide_Weather": "Guide_Weather"}}], [
    node("Sky", stretch(), [gradient("#44566e", "#8797ab")], [
        node("Day", stretch(), [gradient("#1f6fd1", "#8cc8f2")], active=False),
        node("Night", stretch(), [gradient("#0a1230", "#3a3470")], active=False),
        node("Cloud", stretch(), [{"type": "CloudManager", "fields": {
            "CloudSmall": "Sky/Cloud/CloudSmall", "CloudMiddle": "Sky/Cloud/CloudMiddle", "CloudBig": "Sky/Cloud/CloudBig",
            "CloudBig1": "Sky/Cloud/CloudBig1"}}], clouds, active=False),
        node("Train", top_rect(50, 150, 400, 60, anchor=(1, 1), pivot=(0, 0.5)), [image("Icon/Sky/Train", "#ffffffdd")], active=False),
        node("Rain", stretch(), [image("Icon/Sky/Rain")], active=False),
    ]),
    node("Top", top_rect(0, 24, 720, 70), children=[
        role_button("btn_ChangeCity", top_rect(20, 8, 150, 54, anchor=(0, 1), pivot=(0, 1)), "neutral", "切换城市",
                    caption_role="button_small", label="Label", button=False),
        node("text_CityName", top_rect(0, 0, 360, 70), [sky("", 40)]),
        role_button("btn_Garden", top_rect(-20, 8, 150, 54, anchor=(1, 1), pivot=(1, 1)), "video", "合成游戏",
                    caption_role="button_small", label="Label", button=False),
    ]),
    node("Now", top_rect(0, 100, 720, 280), children=[
        node("text_Temp", top_rect(16, 0, 420, 150), [sky("--", 130)]),
        node("text_Weather", top_rect(0, 150, 500, 44), [sky("", 36)]),
        node("text_Detail", top_rect(0, 194, 600, 36), [sky("", 25)]),
        node("Air", top_rect(0, 234, 210, 42), [image(color="#00000033")], [
            node("PolutionL", top_rect(14, 4, 34, 34, anchor=(0, 1), pivot=(0, 1)), [image(aspect=True)]),
            node("text_polution", top_rect(54, 0, 150, 42, anchor=(0, 1), pivot=(0, 1)), [sky("", 24, "MiddleLeft")])]),
    ]),
    node("Life", top_rect(0, 386, 680, 70), children=[
        life_cell(-255, "感冒", "text_Cold"), life_cell(-85, "钓鱼", "text_Fishing"),
        life_cell(85, "洗车", "text_Car"), life_cell(255, "紫外线", "text_Sun")]),
    node("Days", top_rect(0, 466, 680, 3 * ROW_H), [image(color="#0000001f")], [
        node("DayRoot", top_rect(0, 0, 680, 3 * ROW_H), children=days)]),
    node("HoursTitle", top_rect(24, 622, 300, 24, anchor=(0, 1), pivot=(0, 1)), [sky("24小时预报", 20, "MiddleLeft")]),
    strip("Hours", 646, HOUR_H, "HourRoot", 24 * HOUR_W, "Line", "TemptureLine", hours),
    node("Days15Title", top_rect(24, 852, 300, 24, anchor=(0, 1), pivot=(0, 1)), [sky("15天预报", 20, "MiddleLeft")]),
    strip("Days15", 876, DAY15_H, "Day15Root", 15 * DAY15_W, "Line15Day", "TemptureLine15Day", days15),
    backing("LoadImage", top_rect(0, 560, 340, 80), "正在加载天气…", label="Label"),
    bubble_root,
    guide_weather,
    instance("SelectCity", "SelectCity", active=False),
]))
