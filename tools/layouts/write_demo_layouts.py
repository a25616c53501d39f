#!/usr/bin/env python3
"""Writes the game screen data/Layouts/demo.json (the weather screen, then the
board screen's Canvas) and the templates it repeats under
data/ComResources/2DPrefabs/: BoardSlot (one of the 20 slots), CoinImage (the
falling and flying coins) and CashImage (the flying cash notes). Positions
follow the reference layout (720 x 1280), measured from the centre with y
upwards. Edit this script, not the JSON."""
from layout_helpers import (Output, color, component, framed, image, instance, node, pill, popup_card, rect,
                            role_button, stretch, styled)

out = Output(__doc__)
COIN = "ComResources/Board/Coin"
HAND = "ComResources/Board/Hand"
SPEED_DIAL = "ComResources/UI/SpeedDial"
RED_DOT = color("red_dot")


def bold(value, size, text_color=None):
    """A head-up display text: white with a dark rim, readable over the sky and the meadow."""
    return styled(value, "counter", size=size, text_color=text_color)


def at(x, y):
    """A rect member list that only moves a template instance."""
    return {"anchoredPosition": [x, y]}


def label(value, w, h, size=22):
    """A button's caption, as large as the button."""
    return node("Label", rect(0, 0, w, h), [styled(value, "button_small", size=size)])


def button(name, r, role, children=(), active=True):
    """A glossy button of the shared style in the colour of its role."""
    return role_button(name, r, role, children=children, active=active)


def clear_button(name, r, tint, active=True):
    """An invisible or tinted touch area (backdrops)."""
    return node(name, r, [image(color=tint, touch=True), component("Button")], active=active)


def icon_label(value, picture):
    """A menu button's picture (ComResources/UI/<picture>) at its left and its caption beside it."""
    return [node("Icon", rect(-36, 0, 52, 52), [image(f"ComResources/UI/{picture}", aspect=True)]),
            node("Label", rect(20, 0, 80, 76), [styled(value, "button_small", size=26)])]


def red_dot(name):
    return node(name, rect(32, 32, 18, 18), [image(color=RED_DOT)], active=False)


# ---- templates ----

SLOT = 140
# The slot's references are paths from the slot itself, so every instance finds its own nodes.
out.template("BoardSlot", node("BoardSlot", rect(0, 0, SLOT, SLOT), [
    component("DroppableSpace", Lock="Lock", UnlockedBG="UnlockedBG", text_UnlockLv="Lock/text_UnlockLv")], [
    node("UnlockedBG", rect(0, 0, SLOT, SLOT), [framed("slot", touch=True)]),
    node("Lock", rect(0, 0, SLOT, SLOT), [framed("slot_locked", touch=True)], [
        node("Padlock", rect(0, 14, 64, 64), [image("ComResources/Board/Padlock")]),
        node("text_UnlockLv", rect(0, -42, 130, 34), [styled("Lv0", "caption", size=26, text_color="gold")])]),
    node("Item", rect(0, 0, 10, 10)),
], tag="Space"))

out.template("CoinImage", node("CoinImage", rect(0, 0, 50, 50), [image(COIN)]))
out.template("CashImage", node("CashImage", rect(0, 0, 56, 56), [image("ComResources/UI/Cash")]))

# ---- the board ----

# Four columns by five rows, slot 0 at the top left, one slot and a gap apart;
# the board leaves the screen's left edge free for the side menu's tab.
SLOT_PITCH = 148
slots = [instance("BoardSlot", str(row * 4 + column), at((column - 1.5) * SLOT_PITCH, (2 - row) * SLOT_PITCH))
         for row in range(5) for column in range(4)]

# Where the coins of a sale or merge start falling from.
DROP_SPOTS = [(-300, 560), (-180, 500), (-60, 440), (60, 560), (180, 500), (300, 440)]
FLYING_ITEMS = 6

board = [
    node("Background", stretch(), [image("ComResources/Style/Garden")]),
    node("Spaces", rect(0, 30, 4 * SLOT_PITCH, 5 * SLOT_PITCH), [component("SpacesManager")], slots),
    node("RecycleButton", rect(-250, -520, 130, 130), [
        image(COIN, color=[1, 1, 1, 0.784], touch=True), component("Droppable")], [
        node("Label", rect(0, -80, 160, 30), [styled("出售", "caption", size=24)])]),
    node("DragHand", rect(250, -520, 130, 130), [
        framed("pill", touch=True),
        component("DragHand", dragedImage="DragHand/dragedImage", icon="DragHand/Icon")], [
        node("Icon", rect(0, 0, 110, 110), [image(HAND)]),
        node("dragedImage", rect(0, 0, 110, 110), [image(HAND, color=[1, 1, 1, 0.01])])]),
    node("Bows", rect(0, 0, 720, 1280), [component("BowsManager", Image_Drag="Image_Drag", handImage="Bows/HandGuide",
                                                   fallLayer="DropLayer")], [
        node("HandGuide", rect(0, 0, 90, 90), [image(HAND)], active=False)]),
    node("AirDrop", rect(0, 520, 120, 160), [component("AirDrop", parachute="AirDrop/parachute", box="AirDrop/box")], [
        node("parachute", rect(0, 40, 110, 110), [image("ComResources/Board/Parachute")]),
        node("box", rect(0, -40, 70, 70), [image("ComResources/Board/Box1")])]),
    node("ParticlePool", rect(0, 0, 720, 1280)),
    node("DropCoins", rect(0, 0, 720, 1280),
         children=[instance("CoinImage", f"Coin{i}", at(x, y)) for i, (x, y) in enumerate(DROP_SPOTS)], active=False),
    node("Effects", rect(0, 0, 10, 10), children=[
        node("开箱子特效", rect(0, 0, 170, 170), [image("ComResources/Board/Box1", color=[1, 1, 0.6, 0.6])], active=False),
        node("回收特效", rect(0, 0, 150, 150), [image(COIN, color=[1, 0.9, 0.3, 0.7])], active=False),
        node("合成特效", rect(0, 0, 170, 170), [image(color=[1, 1, 1, 0.4])], active=False)]),
]

# ---- the head-up display ----

counters = [
    node("TopBar", rect(0, 600, 720, 80), [image(color="#1e2a4a66")]),
    pill("Coin", rect(-235, 600, 230, 56), [
        node("CoinIcon", rect(-90, 0, 46, 46), [image(COIN)]),
        node("text_Gold", rect(20, 0, 160, 50), [bold("0", 28, "gold")])]),
    pill("Diamond", rect(0, 600, 200, 56), [
        node("DiamondIcon", rect(-75, 0, 40, 40), [image("ComResources/UI/Diamond", aspect=True)]),
        node("text_Diamond", rect(15, 0, 130, 50), [bold("0", 28, "#bff0ff")])]),
    pill("Level", rect(235, 600, 230, 56), [
        node("HeadBG", rect(-90, 0, 56, 56), [image(color="#f2c14e")], [
            node("HeadIcon", rect(0, 0, 48, 48), [image()])]),
        node("HeadBG_A", rect(0, 0, 1, 1), [image(color="#f2c14e00")], active=False),
        node("HeadBG_B", rect(0, 0, 1, 1), [image(color="#f2c14e")], active=False),
        node("text_Level", rect(30, 14, 140, 24), [bold("1", 20)]),
        node("LevelSlider", rect(30, -12, 140, 14), [
            image(color="#1e2a4a"), component("Slider", fillRect="MainUI/Level/LevelSlider/Fill")], [
            node("Fill", stretch(), [image(color=color("confirm"))])])]),
]

boosts = [
    node("btn_Speed", rect(-235, 530, 150, 52), [
        framed("neutral", touch=True), component("Button"),
        component("SpeedBtnAnimation", zhizhenRect="MainUI/btn_Speed/SpeedDial/zhizhen",
                  buffParticle="MainUI/btn_Speed/btnSpeedParticle", selfRect="MainUI/btn_Speed")], [
        node("btnSpeedParticle", rect(0, 0, 160, 62), [image(color="#ffffff40")], active=False),
        node("SpeedDial", rect(-48, -3, 46, 46), [image(SPEED_DIAL, aspect=True)], [
            node("zhizhen", rect(0, 0, 4, 20, pivot=(0.5, 0.1)), [image()])]),
        node("text_SpeedButton", rect(15, 0, 110, 52), [bold("x2", 26)])]),
    node("Increase", rect(0, 530, 96, 52), children=[
        node("btn_ShowIncrease", rect(0, 0, 96, 52), [
            image("ComResources/UI/Setting/Row", touch=True), component("Button")]),
        node("Gauge", rect(0, 0, 44, 44), [image(SPEED_DIAL, aspect=True)], [
            node("Pointer", rect(0, 10, 4, 18), [image(color="#26304a")])]),
        node("InCreaseObj", rect(0, -90, 240, 120), [framed("backing")], [
            node("IncomeCaption", rect(-50, 20, 100, 40), [bold("收益", 22)]),
            node("text_Income", rect(50, 20, 120, 40), [bold("100%", 22)]),
            node("SpeedCaption", rect(-50, -25, 100, 40), [bold("速度", 22)]),
            node("text_Speed", rect(50, -25, 120, 40), [bold("100%", 22)])], active=False),
        clear_button("btn_HideIncrease", rect(0, -90, 240, 120), "#00000001", active=False)]),
    pill("go_Money", rect(235, 530, 230, 52), [
        button("Btn_CashOut", rect(70, 0, 84, 46), "close", [label("提现", 84, 46)]),
        node("text_Money", rect(-40, 0, 140, 44), [bold("￥0", 24, "#ffd0d0")])]),
]

quick_buy = button("btn_Buy", rect(0, -520, 300, 120), "confirm", [
    node("Rays", rect(-95, 5, 170, 170), [
        image("ComResources/UI/Rays", color="#ffffffe0"), component("Rotate", rotAsix=2)]),
    node("Image_Buy", rect(-95, 5, 90, 90), [image(), component("RotateBow", speed=30)]),
    node("Name", rect(45, 30, 170, 36), [bold("", 22)]),
    node("LevelBg", rect(-95, -42, 70, 26), [framed("pill")], [
        node("Text", rect(0, 0, 70, 26), [bold("Lv.1", 18)])]),
    node("BuyCoin", rect(15, -22, 30, 30), [image(COIN)]),
    node("text_BuyMoney", rect(85, -22, 130, 36), [bold("0", 24, "gold")])])

# The side menu: a framed plate of four buttons that waits left of the
# screen with only its tab showing (clear of the board) and slides in over
# the dimmed board when opened.
MENU = 130
MENU_W, MENU_H, TAB_W = 180, 420, 44


def menu_item(name, y, role, caption, picture, dot=None):
    """A side-menu button: its icon before the caption, and its red dot if it has one."""
    return button(name, rect(0, y, MENU, 76), role, icon_label(caption, picture) + ([red_dot(dot)] if dot else []))


side_menu = node("SideMenu", rect(-360 - MENU_W / 2, -150, MENU_W, MENU_H), children=[
    node("btn_Menu", rect(0, 0, MENU_W, MENU_H), [framed("popup", touch=True)], [
        menu_item("btn_Shop", 150, "neutral", "商店", "Store/ShopButton", "Store_RedPoint"),
        menu_item("btn_SignIn", 55, "neutral", "签到", "Menu/SignIn", "redPointCheckIn"),
        menu_item("btn_RotateWheel", -40, "neutral", "转盘", "Menu/Wheel"),
        node("RotateWheel_Gray", rect(0, -40, MENU, 76), [framed("neutral", tint="#8a8a8a")],
             icon_label("5级", "Menu/WheelLocked")),
        menu_item("btn_VIP", -135, "video", "VIP", "Store/VIPButton", "VIP_RedPoint"),
        node("MenuTab", rect(MENU_W / 2 + TAB_W / 2, 0, TAB_W, 150), [framed("video", touch=True)], [
            label("菜\n单", TAB_W, 150, 24)])])])

BAR_W, BAR_H = 80, 60
bottom_bars = [
    node("SideButtons", rect(0, -410, 720, 70), children=[
        button("btn_Weather", rect(-290, 0, BAR_W, BAR_H), "neutral", [label("天气", BAR_W, BAR_H)]),
        button("btn_Setting", rect(-200, 0, BAR_W, BAR_H), "neutral", [label("设置", BAR_W, BAR_H)]),
        button("btn_Gift", rect(200, 0, BAR_W, BAR_H), "video", [label("礼包", BAR_W, BAR_H)])]),
    node("RightButtons", rect(0, -410, 720, 70), children=[
        button("btn_ChangeName", rect(290, 0, BAR_W, BAR_H), "neutral", [label("名字", BAR_W, BAR_H)]),
        button("giftLimitBtnTrans", rect(110, 0, BAR_W, BAR_H), "video", [
            label("限时", BAR_W, BAR_H), node("moneyIcon", rect(30, 22, 24, 24), [image(color="#ffd700")])],
            active=False)]),
]

flights = [
    node("GoldFly", rect(0, 0, 10, 10), [component("GoldFly", Template="MainUI/GoldFly/CoinBurst")], [
        node("CoinBurst", rect(0, 0, 10, 10), children=[
            instance("CoinImage", f"Coin{i}", {"sizeDelta": [40, 40]}) for i in range(FLYING_ITEMS)], active=False)]),
    node("MoneyflyMgr", rect(0, 120, 10, 10), [component("MoneyFlyManager", Fly="MainUI/MoneyflyMgr/MoneyFly")], [
        node("MoneyFly", rect(0, 0, 10, 10), [
            component("MoneyFly", Items=[f"MainUI/MoneyflyMgr/MoneyFly/Money{i}" for i in range(FLYING_ITEMS)],
                      TargetTF="MainUI/go_Money/text_Money")],
             [instance("CashImage", f"Money{i}") for i in range(FLYING_ITEMS)], active=False)]),
]

main_ui = node("MainUI", rect(0, 0, 720, 1280), children=[
    *counters,
    *boosts,
    quick_buy,
    clear_button("btn_MenuClose", stretch(), "#00000000", active=False),
    side_menu,
    *bottom_bars,
    {**popup_card(420, 220, children=[
        node("Label", rect(0, 40, 400, 60), [styled("购买成功", "heading")]),
        button("smallPopStoreCloseBtn", rect(0, -50, 170, 66), "confirm", [label("关闭", 170, 66, size=26)])],
        y=100), "name": "smallPopStore"},
    *flights,
    instance("ChangeNamePanel", active=False),
])

# ---- the screen ----

controller_fields = {
    "recyleButtonImage": "RecycleButton", "ParticlePool": "ParticlePool", "OpenBoxParticle": "Effects/开箱子特效",
    "RecoverParticle": "Effects/回收特效", "ComposeParticle": "Effects/合成特效", "DropCoinsParticle": "DropCoins",
    "coinsImage": "MainUI/Coin", "diamondImage": "MainUI/Diamond"}
# Each field of the main screen controller names the element of MainUI it drives.
ui_fields = {field: f"MainUI/{path}" for field, path in [
    ("text_Gold", "Coin/text_Gold"), ("CoinIcon", "Coin/CoinIcon"), ("text_Diamond", "Diamond/text_Diamond"),
    ("text_Level", "Level/text_Level"), ("LevelSlider", "Level/LevelSlider"), ("HeadIcon", "Level/HeadBG/HeadIcon"),
    ("HeadBG", "Level/HeadBG"), ("HeadBG_A", "Level/HeadBG_A"), ("HeadBG_B", "Level/HeadBG_B"),
    ("text_SpeedButton", "btn_Speed/text_SpeedButton"), ("btnSpeedParticle", "btn_Speed/btnSpeedParticle"),
    ("btn_ShowIncrease", "Increase/btn_ShowIncrease"), ("btn_HideIncrease", "Increase/btn_HideIncrease"),
    ("InCreaseObj", "Increase/InCreaseObj"), ("Pointer", "Increase/Gauge/Pointer"),
    ("text_Speed", "Increase/InCreaseObj/text_Speed"), ("text_Income", "Increase/InCreaseObj/text_Income"),
    ("go_Money", "go_Money"), ("Btn_CashOut", "go_Money/Btn_CashOut"), ("text_Money", "go_Money/text_Money"),
    ("btn_Speed", "btn_Speed"), ("btn_Buy", "btn_Buy"), ("text_BuyMoney", "btn_Buy/text_BuyMoney"),
    ("btn_Menu", "SideMenu/btn_Menu"), ("btn_MenuClose", "btn_MenuClose"),
    ("btn_Shop", "SideMenu/btn_Menu/btn_Shop"), ("Store_RedPoint", "SideMenu/btn_Menu/btn_Shop/Store_RedPoint"),
    ("VIP_RedPoint", "SideMenu/btn_Menu/btn_VIP/VIP_RedPoint"),
    ("btn_SignIn", "SideMenu/btn_Menu/btn_SignIn"),
    ("redPointCheckIn", "SideMenu/btn_Menu/btn_SignIn/redPointCheckIn"),
    ("btn_RotateWheel", "SideMenu/btn_Menu/btn_RotateWheel"),
    ("RotateWheel_Gray", "SideMenu/btn_Menu/RotateWheel_Gray"), ("btn_VIP", "SideMenu/btn_Menu/btn_VIP"),
    ("btn_Weather", "SideButtons/btn_Weather"), ("btn_Gift", "SideButtons/btn_Gift"),
    ("btn_Setting", "SideButtons/btn_Setting"), ("btn_ChangeName", "RightButtons/btn_ChangeName"),
    ("giftLimitBtnTrans", "RightButtons/giftLimitBtnTrans"),
    ("moneyIcon", "RightButtons/giftLimitBtnTrans/moneyIcon"), ("smallPopStore", "smallPopStore"),
    ("smallPopStoreCloseBtn", "smallPopStore/smallPopStoreCloseBtn"), ("ChangeName", "ChangeNamePanel")]}
ui_fields.update({"recyleButtonImage": "RecycleButton", "MoneyflyMgr": "MainUI/MoneyflyMgr",
                  "FlyAnimation": "MainUI/GoldFly", "Guide": "CombineGuide"})

canvas = node("Canvas", stretch(), [component("ComposeGameController", **controller_fields),
                                    component("ComposeUIManager", **ui_fields)], [
    *board,
    main_ui,
    # Falling boxes pass in front of the head-up display, then land on the board's layer.
    node("DropLayer", rect(0, 0, 720, 1280)),
    instance("CombineGuide", active=False),
    node("Image_Drag", rect(0, 0, 128, 128), [image()], active=False),
    node("PopUpWindows", stretch()),
])

out.screen("demo", [instance("WeatherPanel"), canvas])
