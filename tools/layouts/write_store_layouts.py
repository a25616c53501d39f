#!/usr/bin/env python3
"""Writes the templates of the store (StorePanel), the card offer popup
(StorePopPanel) and the VIP panel (VIPPanel) under
data/ComResources/2DPrefabs/, in the shared style (framed cards with a title
ribbon, buttons by role, plates; layout_helpers.py and
data/ComResources/Style/Style.json); their own pictures come from
tools/art/render_store_art.py. Positions are in the reference layout
(720 x 1280), from the centre with y upwards; the store's lists are laid out
in units of their rows and shown at LIST_SCALE. Every field path is relative
to the template's top node; fixed captions carry the language key they show.
Edit this script, not the JSON."""
from layout_helpers import (Output, backdrop, close_corner, component, framed, image, node, popup_card, rect,
                            role_button, stretch, styled)

out = Output(__doc__)
ART = "ComResources/UI/Store"
STYLE = "ComResources/Style"
COIN = "ComResources/Board/Coin"
DIAMOND = "ComResources/UI/Diamond"

# The lists: rows of ROW_W x ROW_PITCH, six rows to a view, drawn at 0.6.
LIST_SCALE = 0.6
ROW_W, ROW_H, ROW_PITCH = 1066, 214, 230
VIEW_H = 6 * ROW_PITCH


def language(key):
    """Shows the language text of `key` in the Text beside it (the text written here is the Chinese one)."""
    return component("LanguageLabel", key=key)


def said(description, key, child=None):
    """The node (or its child of that name) shows its caption in the player's language."""
    target = next(c for c in description["children"] if c["name"] == child) if child else description
    target["components"].append(language(key))
    return description


def label(name, r, value, role="body", **style):
    return node(name, r, [styled(value, role, **style)])


def panel(name, fields, card):
    """A panel's top node: the dim backdrop, the panel component, its card."""
    return node(name, stretch(), [backdrop(), component(name, **fields, PanelGrading=0)], [card])


def card(w, h, title, key, children, y=0, title_name="Title"):
    return said(popup_card(w, h, title, children, y=y, title_name=title_name), key, title_name) if key else \
        popup_card(w, h, title, children, y=y, title_name=title_name)


def corner(name, w, h):
    """The close corner at the card's top right, clear of the ribbon."""
    return close_corner(name, w / 2 - 22, h / 2 - 22, target_graphic=f"Card/{name}")


def price_tag(name, icon, text_name, active=False):
    """A buy button's face: a money icon and its price."""
    return node(name, rect(0, 6, 300, 100), children=[
        node("Icon", rect(-100, 0, 60, 60), [image(icon, aspect=True)]),
        label(text_name, rect(35, 0, 200, 90), "0", "button", size=40)], active=active)


def row_button(children=(), active=True):
    """A row's buy button; the store gives each copy of the row its Button."""
    return node("BuyButton", rect(330, 0, 300, 112), [framed("neutral", touch=True)], children, active)


def scrolled_list(page, content, row):
    """A page holding a vertical scroll view whose content starts with the row template."""
    view = f"Card/{page}/View"
    return node(page, rect(0, -64, ROW_W * LIST_SCALE, VIEW_H * LIST_SCALE), children=[
        node("View", {**rect(0, 0, ROW_W, VIEW_H), "scale": [LIST_SCALE, LIST_SCALE]}, [
            image(color="#00000000", touch=True),
            component("ScrollView", content=f"{view}/{content}", viewport=view, horizontal=False)], [
            node(content, rect(0, 0, ROW_W, ROW_PITCH, anchor=(0.5, 1), pivot=(0.5, 1)), children=[row])])])


def row(name, children):
    return node(name, rect(0, 0, ROW_W, ROW_PITCH, anchor=(0.5, 1), pivot=(0.5, 1)), [], [
        node("Plate", rect(0, 0, 1040, ROW_H), [framed("plate")]), *children], active=False)


weapon_row = row("WeaponItem", [
    node("Icon", rect(-400, 10, 170, 170), [image(aspect=True)]),
    node("IDBg", rect(-400, -72, 110, 44), [framed("pill")]),
    label("ID", rect(-400, -72, 110, 44), "1", "counter", size=38),
    label("ItemName", rect(-60, 40, 440, 70), "", "heading", align="MiddleLeft", size=44),
    node("DiscountBg", rect(-190, -40, 180, 60), [framed("ribbon")], [
        label("Text", rect(0, 0, 180, 60), "", "counter", size=34)], active=False),
    node("Unlocked", rect(330, 0, 300, 100), [styled("", "heading", size=44, text_color="ink_soft")], active=False),
    row_button([
        node("FreeImage", rect(25, 6, 230, 100), [styled("", "button", size=40)], [
            node("Video", rect(-135, 0, 56, 56), [image(f"{ART}/Video")])], active=False),
        price_tag("CoinsImage", COIN, "BuyMoneyText"),
        price_tag("DiamondImage", DIAMOND, "BuyDiamondText")]),
])

card_row = row("PrivilegeItem", [
    node("Icon", rect(-410, 0, 150, 150), [image(aspect=True)]),
    label("ItemName", rect(-60, 45, 480, 64), "", "heading", align="MiddleLeft", size=42),
    label("DescText", rect(-60, -35, 480, 90), "", "body_soft", align="MiddleLeft", wrap=True, size=32),
    node("HaveBuyText", rect(330, 0, 300, 100), [styled("", "heading", size=42, text_color="green_ink")],
         active=False),
    node("CantBuy", rect(330, 0, 300, 100), children=[
        node("Padlock", rect(-95, 0, 64, 64), [image("ComResources/Board/Padlock", aspect=True)]),
        label("HaveBuyText", rect(40, 0, 200, 90), "", "heading", size=40, text_color="ink_soft")], active=False),
    row_button([price_tag("CoinsImage", COIN, "BuyMoneyText", True)], active=False),
])


def tab(name, x, caption, key, role):
    return said(role_button(name, rect(x, 380, 250, 88), role, caption, target_graphic=f"Card/{name}"), key, "Text")


W, H = 680, 1140
out.template("StorePanel", panel("StorePanel", {
    "btn_Close": "Card/btn_Close", "btn_Weapon": "Card/btn_Weapon", "btn_Privilege": "Card/btn_Privilege",
    "WeaponPanel": "Card/WeaponPanel", "PrivilegePanel": "Card/PrivilegePanel",
    "WeaponItem": "Card/WeaponPanel/View/weaponContent/WeaponItem",
    "PrivilegeItem": "Card/PrivilegePanel/View/privilegeContent/PrivilegeItem",
    "Card1Sprite": f"{ART}/IncomeCard", "Card2Sprite": f"{ART}/DiscountCard",
    "yellowImage": f"{STYLE}/ButtonVideo", "grewImage": f"{STYLE}/ButtonNeutral",
    "blueBtnImage": f"{STYLE}/ButtonNeutral", "grewBtnImage": f"{ART}/ButtonOff",
    "yellowBtnImage": f"{STYLE}/ButtonVideo"},
    card(W, H, "商店", "Store_Title", [
        corner("btn_Close", W, H),
        tab("btn_Weapon", -135, "武器", "Store_Weapons", "video"),
        tab("btn_Privilege", 135, "特权", "Store_Privileges", "neutral"),
        scrolled_list("WeaponPanel", "weaponContent", weapon_row),
        scrolled_list("PrivilegePanel", "privilegeContent", card_row)], y=-20)))


def adviser_line(name, caption, key, count_name):
    return node(name, rect(0, -40, 520, 90), [framed("plate")], [
        said(label("Caption", rect(-70, 0, 300, 70), caption, "heading", align="MiddleLeft"), key),
        label(count_name, rect(150, 0, 180, 70), "", "amount", size=40)], active=False)


W, H = 600, 760
out.template("StorePopPanel", panel("StorePopPanel", {
    "nameText": "Card/nameText", "personImage": "Card/personImage",
    "engineerPic": f"{ART}/Engineer", "salesmanPic": f"{ART}/Salesman",
    "engineerDescript": "Card/engineerDescript", "salesManDescript": "Card/salesManDescript",
    "engineerAddCountText": "Card/engineerDescript/engineerAddCountText",
    "salesManAddCountText": "Card/salesManDescript/salesManAddCountText", "getBtn": "Card/getBtn",
    "closeBtn": "Card/closeBtn", "getBtnCoustCount": "Card/getBtn/getBtnCoustCount"},
    card(W, H, "", None, [
        corner("closeBtn", W, H),
        node("Rays", rect(0, 140, 300, 300), [image("ComResources/UI/Rays", color="#ffd86a90"),
                                               component("Rotate", rotAsix=2)]),
        node("personImage", rect(0, 140, 220, 220), [image(f"{ART}/Salesman", aspect=True)]),
        adviser_line("salesManDescript", "全场收益提升", "StorePop_Income", "salesManAddCountText"),
        adviser_line("engineerDescript", "购买单位折扣", "StorePop_Discount", "engineerAddCountText"),
        role_button("getBtn", rect(0, -190, 320, 100), "confirm", target_graphic="Card/getBtn", children=[
            node("Coin", rect(-105, 4, 60, 60), [image(COIN, aspect=True)]),
            label("getBtnCoustCount", rect(30, 4, 200, 90), "", "button", size=40)]),
        said(label("Hint", rect(0, -300, 520, 50), "立即购买，永久生效", "body_soft", size=28), "StorePop_Hint")],
        title_name="nameText")))


def vip_column(x, caption, key, level, gold, offline):
    return [
        said(label(f"{level}Caption", rect(x, 235, 240, 44), caption, "body_soft", size=30), key),
        label(level, rect(x, 180, 240, 70), "0", "amount", size=56),
        label(gold, rect(x, 105, 270, 48), "", "heading", size=28),
        label(offline, rect(x, 55, 270, 48), "", "heading", size=28),
    ]


out.template("VIPPanel", panel("VIPPanel", {
    "btn_Close": "Card/btn_Close", "btn_AD": "Card/btn_AD", "text_GoldRace": "Card/text_GoldRace",
    "text_OfflineTime": "Card/text_OfflineTime", "text_GoldRaceNext": "Card/text_GoldRaceNext",
    "text_OfflineTimeNext": "Card/text_OfflineTimeNext", "text_CurrentLv": "Card/text_CurrentLv",
    "text_NextLv": "Card/text_NextLv", "text_DiamondCount": "Card/Reward/text_DiamondCount",
    "slider_Process": "Card/slider_Process", "text_Process": "Card/slider_Process/text_Process",
    "text_RestProcess": "Card/text_RestProcess"},
    card(W, H, "VIP特权", "VIP_Title", [
        corner("btn_Close", W, H),
        node("Crown", rect(0, 292, 60, 60), [image(f"{ART}/Crown", aspect=True)]),
        *vip_column(-140, "当前等级", "VIP_Current", "text_CurrentLv", "text_GoldRace", "text_OfflineTime"),
        label("Arrow", rect(0, 180, 60, 60), "▶", "amount", size=44),
        *vip_column(140, "下一等级", "VIP_Next", "text_NextLv", "text_GoldRaceNext", "text_OfflineTimeNext"),
        node("Reward", rect(0, -30, 520, 90), [framed("plate")], [
            said(label("Caption", rect(-90, 0, 280, 70), "升级奖励", "heading", align="MiddleLeft"), "VIP_Reward"),
            node("Diamond", rect(80, 0, 56, 56), [image(DIAMOND, aspect=True)]),
            label("text_DiamondCount", rect(170, 0, 120, 70), "0", "amount", align="MiddleLeft", size=40,
                  text_color="diamond_ink")]),
        node("slider_Process", rect(0, -115, 460, 40), [
            image(f"{ART}/Track"), component("Slider", fillRect="Card/slider_Process/Fill")], [
            node("Fill", stretch(), [image(f"{ART}/Fill")]),
            label("text_Process", rect(0, 0, 200, 40), "0/2", "heading", size=28)]),
        label("text_RestProcess", rect(0, -168, 520, 44), "", "body_soft", size=28),
        role_button("btn_AD", rect(0, -268, 320, 100), "video", target_graphic="Card/btn_AD", children=[
            node("Video", rect(-100, 4, 56, 56), [image(f"{ART}/Video")]),
            said(label("Label", rect(30, 4, 200, 90), "看视频", "button", size=40), "VIP_WatchVideo")])])))
