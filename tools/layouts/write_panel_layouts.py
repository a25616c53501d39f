#!/usr/bin/env python3
"""Writes the feature panels' templates under data/ComResources/2DPrefabs/:
the unit unlock, free level-up, player level-up, gift box, cash reward and
cash-out panels, the reward popup's flying amounts, the floating tip and
the offer card of a video for coins or diamonds. Every card is a framed
popup with a title ribbon and buttons by role from the shared style
(layout_helpers.py, data/ComResources/Style/Style.json). Edit this script,
not the JSON."""
from layout_helpers import (Output, backdrop, close_corner, color, component, framed, image, node, popup_card, rect,
                            role_button, stretch, styled)

out = Output(__doc__)
COIN = "ComResources/Board/Coin"
DIAMOND = "ComResources/UI/Diamond"
SPARK = "ComResources/UI/Spark"


def picture(name, r, sprite=None, tint="#ffffff", components=(), active=True):
    return node(name, r, [image(sprite, tint, aspect=True), *components], active=active)


def label(name, r, value, role="body", **style):
    return node(name, r, [styled(value, role, **style)])


def panel(name, fields, card, extra=()):
    """A panel's top node: the dim backdrop, the panel component, its card."""
    return node(name, stretch(), [backdrop(), component(name, **fields, PanelGrading=0)], [card, *extra])


def corner(w, h):
    """The close corner's place: the card's top right, clear of the ribbon."""
    return w / 2 - 22, h / 2 - 22


def video_button(name, x, y, caption, w=320):
    return role_button(name, rect(x, y, w, 90), "video", caption, target_graphic=f"Card/{name}")


def confirm_button(name, x, y, caption, w=320):
    return role_button(name, rect(x, y, w, 90), "confirm", caption, target_graphic=f"Card/{name}")


def close_button(w, h, name="btn_Close"):
    return close_corner(name, *corner(w, h), target_graphic=f"Card/{name}")


# ---- the unit unlock panel ----

W, H = 580, 640
out.template("UnlockPanel", panel("UnlockPanel", {
    "btn_Close": "Card/btn_Close", "btn_Ad": "Card/btn_Ad", "text_Name": "Card/text_Name",
    "text_Level": "Card/text_Level", "text_Diamond": "Card/text_Diamond", "Icon": "Card/Icon"},
    popup_card(W, H, "解锁新枪", [
        node("btn_Showcase", rect(0, 95, 220, 220), [image(color="#ffffff00", touch=True), component("Button")]),
        picture("Glow", rect(0, 95, 260, 260), "ComResources/UI/Rays", color("gold"), [component("Rotate", rotAsix=2)]),
        picture("Icon", rect(0, 95, 200, 200), components=[
            component("AudioSource", clip="ComResources/Audio/Medal", loop=False, playOnAwake=False),
            component("GunsPlayAnimator", canClick=True, particles="Card/ShowcaseBurst")]),
        node("ShowcaseBurst", rect(0, 95, 10, 10), [component(
            "ParticleEffect", raycast_target=False, burst_count=30, duration=0, lifetime=[0.5, 0.9],
            start_speed=[160, 300], start_size=20, end_size=4, start_color="#fff2a0ff", end_color="#ffb30000",
            sprite=SPARK)], active=False),
        label("text_Level", rect(0, -55, 300, 50), "Lv.1", "heading"),
        label("text_Name", rect(0, -100, 400, 40), "", "body_soft", size=28),
        label("text_Diamond", rect(0, -155, 300, 50), "× 0", "heading", text_color="diamond_ink"),
        video_button("btn_Ad", 0, -245, "看视频领取"),
        close_button(W, H)])))

# ---- the free level-up panel ----

W, H = 600, 620
out.template("LevelUpPanel", panel("LevelUpPanel", {
    "btn_Close": "Card/btn_Close", "btn_Free": "Card/btn_Free", "LeftImage": "Card/LeftImage",
    "RightImage": "Card/RightImage", "text_LeftName": "Card/text_LeftName", "text_RightName": "Card/text_RightName",
    "text_LeftLv": "Card/text_LeftLv", "text_RightLv": "Card/text_RightLv"},
    popup_card(W, H, "免费升级", [
        label("Hint", rect(0, 195, 540, 50), "看一段视频，换一把更好的枪", "body_soft", size=28),
        picture("LeftImage", rect(-150, 50, 180, 180)),
        label("Arrow", rect(0, 50, 80, 80), "→", "heading", size=60, text_color="video"),
        picture("RightImage", rect(150, 50, 180, 180)),
        label("text_LeftLv", rect(-150, -70, 220, 44), "Lv.1", "heading", size=30),
        label("text_RightLv", rect(150, -70, 220, 44), "Lv.2", "heading", size=30),
        label("text_LeftName", rect(-150, -115, 240, 40), "", "body_soft", size=26),
        label("text_RightName", rect(150, -115, 240, 40), "", "body_soft", size=26),
        video_button("btn_Free", 0, -230, "免费升级"),
        close_button(W, H)])))

# ---- the player level-up panel ----


def award(group, y, field, icon, text_name, value, ink, icon_size=64):
    """One reward row: a plate with its picture and amount."""
    return node(group, rect(0, y, 520, 80), children=[
        node(field, rect(0, 0, 520, 80), [framed("plate")], [icon, label(text_name, rect(40, 0, 380, 60), value,
                                                                         "heading", size=36, text_color=ink)])])


W, H = 600, 640
out.template("PlayerLevelPanel", panel("PlayerLevelPanel", {
    "btn_Get": "Card/btn_Get", "btn_Ad": "Card/btn_Ad", "spaceAward": "Card/Rewards/Space/spaceAward",
    "coinsAward": "Card/Rewards/Coins/coinsAward", "diamondAward": "Card/Rewards/Diamonds/diamondAward"},
    popup_card(W, H, "恭喜升级", [
        node("Rewards", rect(0, 40, 560, 300), children=[
            award("Coins", 95, "coinsAward", picture("Icon", rect(-200, 0, 64, 64), COIN), "CoinsText", "+0", "ink"),
            award("Diamonds", 0, "diamondAward", picture("Icon", rect(-200, 0, 56, 56), DIAMOND), "DiamondText",
                  "+0", "diamond_ink"),
            award("Space", -95, "spaceAward", node("Icon", rect(-200, 0, 60, 60), [framed("slot")], [
                label("Plus", stretch(), "+", "heading", size=48)]), "Text", "新空位 +1",
                "green_ink")]),
        video_button("btn_Ad", -135, -240, "双倍领取", 250),
        confirm_button("btn_Get", 135, -240, "领取", 250)])))

# ---- the gift box panel ----

W, H = 560, 600
out.template("GiftBoxPanel", panel("GiftBoxPanel", {
    "btn_Close": "Card/btn_Close", "btn_Free": "Card/btn_Free", "LeftImage": "Card/LeftImage",
    "text_LeftName": "Card/text_LeftName", "text_LeftLv": "Card/text_LeftLv"},
    popup_card(W, H, "神秘礼箱", [
        label("Hint", rect(0, 185, 500, 50), "看一段视频，收下这把枪", "body_soft", size=28),
        picture("Glow", rect(0, 50, 240, 240), "ComResources/UI/Rays", color("gold")),
        picture("LeftImage", rect(0, 50, 190, 190)),
        label("text_LeftLv", rect(0, -90, 300, 50), "Lv.1", "heading"),
        label("text_LeftName", rect(0, -135, 400, 40), "", "body_soft", size=28),
        video_button("btn_Free", 0, -225, "免费领取"),
        close_button(W, H)])))

# ---- the cash reward panel ----

W, H = 560, 620
out.template("GetCashPanel", panel("GetCashPanel", {
    "text_CashNum": "Card/text_CashNum", "text_RewardNum": "Card/text_RewardNum", "Space": "Card/Space",
    "image_PlantType": "Card/image_PlantType", "btn_Close": "Card/btn_Close", "btn_Ad": "Card/btn_Ad"},
    popup_card(W, H, "现金红包", [
        node("Envelope", rect(0, 50, 240, 300), [framed("plate", tint="envelope")]),
        label("text_CashNum", rect(0, 150, 220, 70), "0元", "title", size=44, text_color="gold"),
        picture("image_PlantType", rect(0, 40, 110, 110)),
        label("text_RewardNum", rect(0, -60, 200, 40), "Lv1", "caption", size=28),
        node("Space", rect(0, 0, 200, 60), [framed("plate")], [
            label("Text", rect(0, 0, 200, 60), "新空位 +1", "heading", size=28, text_color="green_ink")]),
        video_button("btn_Ad", 0, -220, "看视频领取"),
        close_button(W, H)])))

# ---- the cash-out panel ----

AMOUNTS = [(1, -165, 40), (5, 0, 40), (20, 165, 40), (50, -165, -70), (100, 0, -70), (200, 165, -70)]


def amount_toggle(yuan, x, y):
    name = f"Tog_{yuan}"
    return node(name, rect(x, y, 145, 90), [
        framed("plate", touch=True),
        component("Toggle", isOn=False, group="Card/Amounts", targetGraphic=f"Card/Amounts/{name}")], [
        node(f"Graphic_{yuan}", rect(0, 0, 145, 90), [framed("video", tint="#ffffffc0")], active=False),
        label("Label", rect(0, 0, 145, 90), f"{yuan}元", "heading")])


W, H = 600, 780
toggle_fields = {}
for yuan, _, _ in AMOUNTS:
    toggle_fields[f"Tog_{yuan}"] = f"Card/Amounts/Tog_{yuan}"
    toggle_fields[f"Graphic_{yuan}"] = f"Card/Amounts/Tog_{yuan}/Graphic_{yuan}"
out.template("CashOutPanel", panel("CashOutPanel", {
    "btn_Close": "Card/btn_Close", "btn_WeChat": "Card/btn_WeChat", "btn_Alipay": "Card/btn_Alipay",
    "text_CashValue": "Card/text_CashValue", "Tip": "Card/Tip", "text_Tip": "Card/Tip/text_Tip", **toggle_fields},
    popup_card(W, H, "提现", [
        label("Caption", rect(0, 280, 400, 40), "我的余额（元）", "body_soft", size=28),
        label("text_CashValue", rect(0, 220, 400, 80), "0.00", "amount", size=60, text_color="close_deep"),
        node("Amounts", rect(0, 50, 520, 220), [component("ToggleGroup", allowSwitchOff=False)],
             [amount_toggle(*row) for row in AMOUNTS]),
        confirm_button("btn_WeChat", -135, -260, "微信提现", 250),
        role_button("btn_Alipay", rect(135, -260, 250, 90), "neutral", "支付宝提现", target_graphic="Card/btn_Alipay"),
        node("Tip", rect(0, -140, 460, 70), [framed("backing")], [
            label("text_Tip", rect(0, 0, 440, 60), "", "caption", size=30)], active=False),
        close_button(W, H)])))

# ---- the reward popup: the amounts that fly to their counters ----

out.template("RewardPanel", node("RewardPanel", stretch(), [component(
    "RewardPanel", PanelGrading=0, Coins="Coins", Diamond="Diamond", count_Coin="count_Coin",
    count_Diamond="count_Diamond", particle="particle", CoinEffect="CoinEffect", DiamondEffect="DiamondEffect")], [
    node("particle", rect(0, 0, 10, 10), [component("ParticleEffect", sprite=COIN, burst_count=12, start_size=24,
                                                    end_size=8, raycast_target=False)], active=False),
    node("CoinEffect", rect(0, 40, 10, 10), [component(
        "ParticleEffect", burst_count=40, start_size=18, end_size=4, start_speed=[180, 320], lifetime=[0.6, 1.0],
        start_color="#ffe066ff", end_color="#ffb30000", raycast_target=False)], active=False),
    node("DiamondEffect", rect(0, -60, 10, 10), [component(
        "ParticleEffect", burst_count=40, start_size=18, end_size=4, start_speed=[180, 320], lifetime=[0.6, 1.0],
        start_color="#8fe3ffff", end_color="#3a8cff00", raycast_target=False)], active=False),
    picture("Coins", rect(0, 40, 56, 56), COIN, active=False),
    picture("Diamond", rect(0, -60, 56, 56), DIAMOND, active=False),
    node("count_Coin", rect(0, 40, 400, 70), [styled("", "tip", size=52, text_color="gold")], active=False),
    node("count_Diamond", rect(0, -60, 400, 70), [styled("", "tip", size=52, text_color="#8fe3ff")], active=False)]))

# ---- tips ----

tip = node("TipsItem", rect(0, 0, 660, 96), [styled("", "tip", wrap=True), component("TipsItem", tipsText=".",
                                                                                       tipsOutLint=".")])
tip["active"] = False
out.template("TipsItem", tip)

W, H = 560, 540
card = popup_card(W, H, "金币不足", [
    label("ADTip", rect(0, 140, 500, 50), "看一段视频，免费领取", "body_soft", size=28),
    picture("RewardImage", rect(0, 20, 180, 180)),
    picture("RewardImage1", rect(-100, -105, 56, 56)),
    label("Reward", rect(40, -105, 220, 60), "+10", "amount", align="MiddleLeft", size=40),
    video_button("Adbtn", 0, -200, "看视频领取", 300),
    close_button(W, H, "closeBtn")], title_name="TitleGold")
# The card's two titles share the ribbon; the shown one names what is missing.
title_gold = next(child for child in card["children"] if child["name"] == "TitleGold")
card["children"].insert(card["children"].index(title_gold) + 1, {
    **title_gold, "name": "TitleDiamond", "active": False,
    "components": [styled("钻石不足", "title")]})
offer = node("TipsAd", rect(0, 0, 720, 1280), [backdrop(), component(
    "TipsAd", ADTip="Card/ADTip", TitleGold="Card/TitleGold", TitleDiamond="Card/TitleDiamond", Reward="Card/Reward",
    RewardImage="Card/RewardImage", RewardImage1="Card/RewardImage1", Adbtn="Card/Adbtn", closeBtn="Card/closeBtn",
    Coin=COIN, Diamond=DIAMOND, CoinBox="ComResources/Bubble/Coin", DiamondBox="ComResources/Bubble/Diamond")],
    [card], active=False)
out.template("TipsAd", offer)
