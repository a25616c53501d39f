#!/usr/bin/env python3
"""Writes the templates of the store (StorePanel), the card offer popup
(StorePopPanel) and the VIP panel (VIPPanel) under
data/ComResources/2DPrefabs/, in the glossy look of the settings popup (the
pictures come from tools/art/render_store_art.py). Positions are in the
reference layout (720 x 1280), from the centre with y upwards; the store's
lists are laid out in units of their rows and shown at LIST_SCALE. Every
field path is relative to the template's top node. Edit this script, not the
JSON."""
from layout_helpers import Output, component, image, node, rect, stretch, text

out = Output(__doc__)
ART = "ComResources/UI/Store"
COIN = "ComResources/Board/Coin"
DIAMOND = "ComResources/UI/Diamond"
BROWN = "#7a4512"
BACKDROP = "#000000b4"

# The lists: rows of ROW_W x ROW_PITCH, six rows to a view, drawn at 0.6.
LIST_SCALE = 0.6
ROW_W, ROW_H, ROW_PITCH = 1066, 214, 230
VIEW_H = 6 * ROW_PITCH


def bold(value, size, color="#ffffff", outline=None, align="MiddleCenter", wrap=False):
    return text(value, size, align=align, color=color, style="Bold", outline=outline, wrap=wrap)


def language(key):
    """Shows the language text of `key` in the Text beside it (the text written here is the Chinese one)."""
    return component("LanguageLabel", key=key)


def title(value, key, y, size=46):
    return node("Title", rect(0, y, 420, 80), [bold(value, size, outline=(3, "#b35a00")), language(key)])


def pressable(name, r, sprite, children=(), active=True):
    return node(name, r, [image(sprite, touch=True), component("Button")], children, active)


def row_button(name, r, children=(), active=True):
    """A row's buy button; the store gives each copy of the row its Button."""
    return node(name, r, [image(f"{ART}/BlueButton", touch=True)], children, active)


def close_button(name, x, y):
    return pressable(name, rect(x, y, 72, 72), f"{ART}/Close")


def price_tag(name, icon, text_name, active=False):
    """A buy button's face: a money icon and its price."""
    return node(name, rect(0, 6, 300, 100), children=[
        node("Icon", rect(-100, 0, 60, 60), [image(icon, aspect=True)]),
        node(text_name, rect(35, 0, 200, 90), [bold("0", 40, outline=(2, "#00000066"))])], active=active)


def scrolled_list(page, content, row):
    """A page holding a vertical scroll view whose content starts with the row template."""
    view = f"Card/{page}/View"
    return node(page, rect(0, -64, ROW_W * LIST_SCALE, VIEW_H * LIST_SCALE), children=[
        node("View", {**rect(0, 0, ROW_W, VIEW_H), "scale": [LIST_SCALE, LIST_SCALE]}, [
            image(color="#00000000", touch=True),
            component("ScrollView", content=f"{view}/{content}", viewport=view, horizontal=False)], [
            node(content, rect(0, 0, ROW_W, ROW_PITCH, anchor=(0.5, 1), pivot=(0.5, 1)), children=[row])])])


weapon_row = node("WeaponItem", rect(0, 0, ROW_W, ROW_PITCH, anchor=(0.5, 1), pivot=(0.5, 1)), [], [
    node("Plate", rect(0, 0, 1040, ROW_H), [image(f"{ART}/Row")]),
    node("Icon", rect(-400, 10, 170, 170), [image(aspect=True)]),
    node("IDBg", rect(-400, -72, 110, 44), [image(color="#00000099")]),
    node("ID", rect(-400, -72, 110, 44), [bold("1", 32)]),
    node("ItemName", rect(-60, 40, 440, 70), [bold("", 44, BROWN, align="MiddleLeft")]),
    node("DiscountBg", rect(-190, -40, 180, 60), [image(color="#e85a50")], [
        node("Text", rect(0, 0, 180, 60), [bold("", 34)])], active=False),
    node("Unlocked", rect(330, 0, 300, 100), [bold("", 44, "#9a8a70")], active=False),
    row_button("BuyButton", rect(330, 0, 300, 112), [
        node("FreeImage", rect(25, 6, 230, 100), [bold("", 40, outline=(2, "#00000066"))], [
            node("Video", rect(-135, 0, 56, 56), [image(f"{ART}/Video")])], active=False),
        price_tag("CoinsImage", COIN, "BuyMoneyText"),
        price_tag("DiamondImage", DIAMOND, "BuyDiamondText")]),
], active=False)

card_row = node("PrivilegeItem", rect(0, 0, ROW_W, ROW_PITCH, anchor=(0.5, 1), pivot=(0.5, 1)), [], [
    node("Plate", rect(0, 0, 1040, ROW_H), [image(f"{ART}/Row")]),
    node("Icon", rect(-410, 0, 150, 150), [image(aspect=True)]),
    node("ItemName", rect(-60, 45, 480, 64), [bold("", 42, BROWN, align="MiddleLeft")]),
    node("DescText", rect(-60, -35, 480, 90), [text("", 32, align="MiddleLeft", color="#9a6a30", wrap=True)]),
    node("HaveBuyText", rect(330, 0, 300, 100), [bold("", 42, "#3f9a30")], active=False),
    node("CantBuy", rect(330, 0, 300, 100), children=[
        node("Padlock", rect(-95, 0, 64, 64), [image("ComResources/Board/Padlock", aspect=True)]),
        node("HaveBuyText", rect(40, 0, 200, 90), [bold("", 40, "#9a8a70")])], active=False),
    row_button("BuyButton", rect(330, 0, 300, 112), [price_tag("CoinsImage", COIN, "BuyMoneyText", True)], active=False),
], active=False)


def tab(name, x, label, key, sprite):
    return pressable(name, rect(x, 400, 250, 88), f"{ART}/{sprite}", [
        node("Label", rect(0, 5, 250, 80), [bold(label, 36, outline=(2, "#00000055")), language(key)])])


out.template("StorePanel", node("StorePanel", stretch(), [
    image(color=BACKDROP, touch=True),
    component("StorePanel", btn_Close="Card/btn_Close", btn_Weapon="Card/btn_Weapon",
              btn_Privilege="Card/btn_Privilege", WeaponPanel="Card/WeaponPanel", PrivilegePanel="Card/PrivilegePanel",
              WeaponItem="Card/WeaponPanel/View/weaponContent/WeaponItem",
              PrivilegeItem="Card/PrivilegePanel/View/privilegeContent/PrivilegeItem",
              Card1Sprite=f"{ART}/IncomeCard", Card2Sprite=f"{ART}/DiscountCard",
              yellowImage=f"{ART}/YellowTab", grewImage=f"{ART}/GreyTab", blueBtnImage=f"{ART}/BlueButton",
              grewBtnImage=f"{ART}/GreyButton", yellowBtnImage=f"{ART}/YellowButton", PanelGrading=0)], [
    node("Card", rect(0, -10, 680, 1140), [image(f"{ART}/Card", touch=True)], [
        title("商店", "Store_Title", 505),
        close_button("btn_Close", 290, 505),
        tab("btn_Weapon", -135, "武器", "Store_Weapons", "YellowTab"),
        tab("btn_Privilege", 135, "特权", "Store_Privileges", "GreyTab"),
        scrolled_list("WeaponPanel", "weaponContent", weapon_row),
        scrolled_list("PrivilegePanel", "privilegeContent", card_row)])]))


def adviser_line(name, caption, key, count_name):
    return node(name, rect(0, -40, 520, 90), [image(f"{ART}/Row")], [
        node("Caption", rect(-70, 0, 300, 70), [bold(caption, 34, BROWN, align="MiddleLeft"), language(key)]),
        node(count_name, rect(150, 0, 180, 70), [bold("", 40, "#e0641c")])], active=False)


out.template("StorePopPanel", node("StorePopPanel", stretch(), [
    image(color=BACKDROP, touch=True),
    component("StorePopPanel", nameText="Card/nameText", personImage="Card/personImage",
              engineerPic=f"{ART}/Engineer", salesmanPic=f"{ART}/Salesman", engineerDescript="Card/engineerDescript",
              salesManDescript="Card/salesManDescript",
              engineerAddCountText="Card/engineerDescript/engineerAddCountText",
              salesManAddCountText="Card/salesManDescript/salesManAddCountText", getBtn="Card/getBtn",
              closeBtn="Card/closeBtn", getBtnCoustCount="Card/getBtn/getBtnCoustCount", PanelGrading=0)], [
    node("Card", rect(0, 0, 600, 760), [image(f"{ART}/SmallCard", touch=True)], [
        node("nameText", rect(0, 318, 460, 70), [bold("", 40, outline=(3, "#b35a00"))]),
        close_button("closeBtn", 250, 318),
        node("Rays", rect(0, 140, 300, 300), [image("ComResources/UI/Rays", color="#ffd86a90"),
                                               component("Rotate", rotAsix=2)]),
        node("personImage", rect(0, 140, 220, 220), [image(f"{ART}/Salesman", aspect=True)]),
        adviser_line("salesManDescript", "全场收益提升", "StorePop_Income", "salesManAddCountText"),
        adviser_line("engineerDescript", "购买单位折扣", "StorePop_Discount", "engineerAddCountText"),
        pressable("getBtn", rect(0, -190, 300, 112), f"{ART}/GreenButton", [
            node("Coin", rect(-100, 6, 60, 60), [image(COIN, aspect=True)]),
            node("getBtnCoustCount", rect(35, 6, 200, 90), [bold("", 40, outline=(2, "#00000066"))])]),
        node("Hint", rect(0, -300, 520, 50), [bold("立即购买，永久生效", 28, "#9a6a30"), language("StorePop_Hint")])])]))


def vip_column(x, caption, key, level, gold, offline):
    return [
        node(f"{level}Caption", rect(x, 235, 240, 44), [bold(caption, 30, "#9a6a30"), language(key)]),
        node(level, rect(x, 180, 240, 70), [bold("0", 56, "#e0641c", outline=(2, "#ffffff"))]),
        node(gold, rect(x, 105, 270, 48), [bold("", 28, BROWN)]),
        node(offline, rect(x, 55, 270, 48), [bold("", 28, BROWN)]),
    ]


out.template("VIPPanel", node("VIPPanel", stretch(), [
    image(color=BACKDROP, touch=True),
    component("VIPPanel", btn_Close="Card/btn_Close", btn_AD="Card/btn_AD", text_GoldRace="Card/text_GoldRace",
              text_OfflineTime="Card/text_OfflineTime", text_GoldRaceNext="Card/text_GoldRaceNext",
              text_OfflineTimeNext="Card/text_OfflineTimeNext", text_CurrentLv="Card/text_CurrentLv",
              text_NextLv="Card/text_NextLv", text_DiamondCount="Card/Reward/text_DiamondCount",
              slider_Process="Card/slider_Process", text_Process="Card/slider_Process/text_Process",
              text_RestProcess="Card/text_RestProcess", PanelGrading=0)], [
    node("Card", rect(0, 0, 600, 760), [image(f"{ART}/SmallCard", touch=True)], [
        node("Crown", rect(-200, 318, 64, 64), [image(f"{ART}/Crown", aspect=True)]),
        title("VIP特权", "VIP_Title", 318, 42),
        close_button("btn_Close", 250, 318),
        *vip_column(-140, "当前等级", "VIP_Current", "text_CurrentLv", "text_GoldRace", "text_OfflineTime"),
        node("Arrow", rect(0, 180, 60, 60), [bold("▶", 44, "#f0a040")]),
        *vip_column(140, "下一等级", "VIP_Next", "text_NextLv", "text_GoldRaceNext", "text_OfflineTimeNext"),
        node("Reward", rect(0, -30, 520, 90), [image(f"{ART}/Row")], [
            node("Caption", rect(-90, 0, 280, 70), [bold("升级奖励", 34, BROWN, align="MiddleLeft"), language("VIP_Reward")]),
            node("Diamond", rect(80, 0, 56, 56), [image(DIAMOND, aspect=True)]),
            node("text_DiamondCount", rect(170, 0, 120, 70), [bold("0", 40, "#1f86c8", align="MiddleLeft")])]),
        node("slider_Process", rect(0, -115, 460, 40), [
            image(f"{ART}/Track"), component("Slider", fillRect="Card/slider_Process/Fill")], [
            node("Fill", stretch(), [image(f"{ART}/Fill")]),
            node("text_Process", rect(0, 0, 200, 40), [bold("0/2", 28, outline=(2, "#00000066"))])]),
        node("text_RestProcess", rect(0, -168, 520, 44), [bold("", 28, "#9a6a30")]),
        pressable("btn_AD", rect(0, -268, 300, 112), f"{ART}/YellowButton", [
            node("Video", rect(-95, 6, 56, 56), [image(f"{ART}/Video")]),
            node("Label", rect(30, 6, 200, 90), [bold("看视频", 40, outline=(2, "#00000066")),
                                                 language("VIP_WatchVideo")])])])]))
