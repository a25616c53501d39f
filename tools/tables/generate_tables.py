#!/usr/bin/env python3
"""Writes the authored game tables from the formulas below:

  data/Data/GunsProperty.json, CardBuffInfo.json, PlayerLevelsInfo.json,
  FreeGiftInfo.json                       (JSON tables, every value a string)
  data-src/sheets/<sheet>.csv             (the pool sheets of DataLibrarySheets;
                                           build/import-sheets turns them into
                                           data/ComResources/Data/*.json)

Run from anywhere; paths are taken from the repository root. The numbers are
the design: change a parameter here, regenerate, and check the result with
the simulated players on the real game (tools/sim/balance_report.sh, see
README.md).
"""

import csv
import io
import json
import math
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import money_text  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
UNIT_LEVELS = 40
PLAYER_LEVELS = 30

# --- Pace ----------------------------------------------------------------------
# The design starts from the pace: PACE(M) is the time we want a player to
# spend going from highest unit level M to M + 1. It grows by PACE_GROWTH per
# level, so that the first levels come in about a minute and the last ones take
# days. Prices, drops and experience are derived from it below.
PACE_LEVEL1 = 30.0
PACE_GROWTH = 1.28
# Unit levels between the highest level reached and the highest coin level.
COIN_GAP = 2


def pace(max_level):
    return PACE_LEVEL1 * PACE_GROWTH ** (max_level - 1)


# --- Units -------------------------------------------------------------------
# A merge multiplies the income by INCOME_GROWTH, so every merge pays, and the
# top prices reach the Y row of the money text. A steady factor also keeps the
# price ratio between levels steady (about 3.5): selling a unit pays half its
# base price, and the steeper that ratio, the more a unit merged from bought
# ones would sell for beyond their cost.
INCOME_LEVEL1 = 5.0
INCOME_GROWTH = 2.72
# The price of level L is chosen so that the 2^(COIN_GAP+1) units of level L
# that make a unit two levels higher cost about PACE(L + COIN_GAP) of the
# board's income; PRICE_SCALE absorbs the rest of the board and the price
# multipliers (calibrated against simulated play).
PRICE_SCALE = 4.0
# Price multiplier growth per coin purchase of the same unit.
COEFFICIENT_LEVEL1 = 1.10
COEFFICIENT_TOP = 1.15
# Storage cap: seconds of income a unit holds before the hand must collect it.
POWER_LEVEL1 = 60
POWER_TOP = 3600


def unit_income(level):
    """Income per second of a unit; a fractional level interpolates geometrically."""
    return INCOME_LEVEL1 * INCOME_GROWTH ** (level - 1)


def unit_price(level):
    payback = PRICE_SCALE * pace(level + COIN_GAP) * INCOME_GROWTH ** COIN_GAP / 2 ** (COIN_GAP + 1)
    return unit_income(level) * payback


def round_significant(value, digits=3):
    if value <= 0:
        return 0.0
    exponent = math.floor(math.log10(value))
    scale = 10 ** (exponent - digits + 1)
    return round(value / scale) * scale


def decimal_text(value):
    """A plain decimal text without exponent ("2.5", "12000000")."""
    if value >= 1e15:
        return "%d" % int(round(value))
    text = "%.6f" % value
    return text.rstrip("0").rstrip(".")


def unit_rows():
    rows = []
    for level in range(1, UNIT_LEVELS + 1):
        x = (level - 1) / (UNIT_LEVELS - 1)
        income = round_significant(unit_income(level))
        if income >= 100:
            income = float(round(income))
        coefficient = COEFFICIENT_LEVEL1 + (COEFFICIENT_TOP - COEFFICIENT_LEVEL1) * x
        power = int(round(POWER_LEVEL1 * (POWER_TOP / POWER_LEVEL1) ** x / 10.0) * 10)
        rows.append({
            "name": "Gun_Name_%d" % level,
            "id": str(level),
            "power": str(power),
            "profitPerSecond": decimal_text(income),
            "mergeExp": str(merge_experience(level)),
            "planePrice": money_text.write(unit_price(level)),
            "planePriceCoefficient": "%.3f" % coefficient,
            "diamondPrice": str(5 * max(2, int(round(2 * 1.1 ** (level - 1))))),
            "diamondReward": str(5 + level),
            "resourceID": str(level - 1),
            "speed": "1",
            "weight": "1",
            "percent": "0",
            "gunType": str((level - 1) // 10 + 1),
            "revenuecycle": "1",
            "totalPercycle": decimal_text(income),
        })
    return rows


# --- Experience and player levels ---------------------------------------------
# Experience of one merge grows by MERGE_EXP_GROWTH per merged level, so the
# merges near the top, not the stream of low ones from the free boxes, carry
# the player level along with the unit level.
MERGE_EXP_LEVEL1 = 1
MERGE_EXP_GROWTH = 1.45
# Experience gathered by the time unit level M is first reached, as measured
# by a simulated player on these tables: about 321 at level 10,
# growing by 1.82 per level below and by 1.56 per level above it.
EXP_AT_LEVEL10 = 321.0
EXP_GROWTH_BELOW10 = 1.82
EXP_GROWTH_ABOVE10 = 1.56


def merge_experience(level):
    return int(round(MERGE_EXP_LEVEL1 * MERGE_EXP_GROWTH ** (level - 1)))


def target_unit_level(player_level):
    """The unit level at which a player should reach each player level: level 5
    at unit level 10 (about ten minutes of play), 15 at about 22 (a few hours),
    30 at about 37 (days)."""
    return 1 + 3.4 * (player_level - 1) ** 0.7


def experience_at_unit_level(unit_level):
    growth = EXP_GROWTH_BELOW10 if unit_level < 10 else EXP_GROWTH_ABOVE10
    return EXP_AT_LEVEL10 * growth ** (unit_level - 10)


def experience_at(player_level):
    if player_level == 1:
        return 0.0
    return experience_at_unit_level(target_unit_level(player_level))


def level_up_experience(player_level):
    value = experience_at(player_level + 1) - experience_at(player_level)
    return int(round_significant(value, 2 if value < 1000 else 3))


def player_level_rows():
    rows = []
    for player_level in range(1, PLAYER_LEVELS + 1):
        # About five minutes of a board around that level.
        coins = 0.0 if player_level == 1 else 300 * 1.5 * unit_income(target_unit_level(player_level))
        rows.append({
            "playerLevel": str(player_level),
            "levelUpEXP": str(level_up_experience(player_level)),
            "maxSpace": str(slots_open_at(player_level)),
            "levelUpReward": money_text.write(coins, 2) if coins else "0",
            "rewardDiamond": str(0 if player_level == 1 else 10 + 2 * player_level),
        })
    return rows


# Player level at which each board slot opens (index = slot).
SLOT_UNLOCK_LEVELS = [17, 16, 15, 14, 4, 3, 2, 13, 5, 0, 0, 12, 6, 0, 0, 11, 7, 8, 9, 10]


def slots_open_at(player_level):
    return sum(1 for level in SLOT_UNLOCK_LEVELS if level <= player_level)


# --- Boost cards --------------------------------------------------------------
# Level k of a card is its k-th row; `discount` is the card's total percentage
# at that level. The row names hold the level in decimal and no other digit,
# because the store finds a card row by the digits of the level.
INCOME_CARD = [(8, 10), (12, 20), (16, 35), (20, 50), (24, 70), (28, 100)]
DISCOUNT_CARD = [(9, 5), (13, 10), (17, 15), (21, 20), (25, 25), (29, 30)]


def card_rows():
    rows = []
    for card, name, levels in ((1, "Income", INCOME_CARD), (2, "Discount", DISCOUNT_CARD)):
        for index, (unit_level, percent) in enumerate(levels, start=1):
            rows.append({
                "id": str(len(rows) + 1),
                "name": "Card_%s_Lv%d" % (name, index),
                "description": "Card_%s_Desc_Lv%d" % (name, index),
                "price": money_text.write(6 * unit_price(unit_level), 2),
                "card1": str(card),
                "discount": str(percent),
            })
    return rows


# --- Quick buy, boxes and drops (per highest unit level M) ----------------------
def top_coin_level(max_level):
    """Highest unit level sold for coins while the highest level reached is M."""
    return max(1, max_level - COIN_GAP)


def quick_buy_rows():
    rows = []
    for m in range(1, UNIT_LEVELS + 1):
        top = top_coin_level(m)
        coins = [level for level in range(top, top - 5, -1) if level >= 1]
        # The store sells the level above the coin levels for a video (not
        # while M <= 2) and the one above that, never beyond M, for diamonds.
        diamond_top = min(m, top + 2)
        diamonds = list(range(diamond_top, top, -1)) or [top]
        ad_gift = top + 1 if top + 1 <= m and m >= 3 else 0
        rows.append({
            "gun_level": str(m),
            "diamond_buy": "/".join(str(level) for level in diamonds),
            "coin_buy": "/".join(str(level) for level in coins),
            "AD_gift": str(ad_gift),
        })
    return rows


def lagged_levels(max_level, lag):
    """Two neighbouring levels about `lag` below M and the chance (percent) of
    the lower one, so that the expected level is M - lag."""
    lag = max(lag, 0.0)
    low = max(1, max_level - math.ceil(lag))
    high = max(1, max_level - math.floor(lag))
    if low == high:
        return low, 100, high
    chance = int(round(100 * (lag - math.floor(lag))))
    return low, min(max(chance, 5), 95), high


# Free gift boxes fall every 20 s (every 8 s while M <= 4). On their own they
# should build a unit of level M in about FREE_BOX_SHARE times PACE(M): a unit
# `lag` levels below M is 2^-lag of one, so the lag grows with the pace.
FREE_BOX_SHARE = 3.0
# A big box (a video) should be worth about AIR_DROP_WORTH seconds of progress.
AIR_DROP_WORTH = 600.0


def free_gift_rows():
    rows = []
    for m in range(1, UNIT_LEVELS + 1):
        interval = 8.0 if m <= 4 else 20.0
        lag = math.log2(max(FREE_BOX_SHARE * pace(m) / interval, 1.0))
        # Never above the coin levels: a free box must not beat the shop.
        lag = max(lag, COIN_GAP + 1.0) if m > COIN_GAP + 1 else lag
        low, weight, high = lagged_levels(m, lag)
        rows.append({"level": str(m), "randomLevel1": str(low), "randomWeight": str(weight),
                     "randomLevel2": str(high)})
    return rows


def air_drop_rows():
    """The big box gives the drawn value as a unit index (one level above the
    value, at most M); the queued boxes of the wheel and the store give the
    value as a level."""
    rows = []
    for m in range(1, UNIT_LEVELS + 1):
        lag = max(math.log2(max(pace(m) / AIR_DROP_WORTH, 1.0)), 1.0)
        low, weight, high = lagged_levels(m, lag + 1)
        rows.append({"gun_level": str(m), "random_level_01": str(low), "random_weight_01": str(weight),
                     "random_level_02": str(high)})
    return rows


FREE_LEVEL_UP_ROWS = [
    # levels below the top coin level, chance in percent, levels gained
    (1, 30, 1),
    (2, 25, 1),
    (3, 20, 2),
    (4, 15, 2),
]

WHEEL_SECTORS = [
    # id, prize key, weight (the roll runs from 1 to 97)
    (1, "Wheel_Prize_Speed", 24),
    (2, "Wheel_Prize_Coins", 30),
    (3, "Wheel_Prize_Units", 18),
    (4, "Wheel_Prize_Diamonds", 14),
    (5, "Wheel_Prize_Income", 9),
    (6, "Wheel_Prize_BigCoins", 2),
]

SIGN_IN_DIAMONDS = [10, 15, 20, 25, 30, 40, 80]


# --- Output -----------------------------------------------------------------
def write_json_table(name, rows):
    path = os.path.join(ROOT, "data", "Data", name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    lines = [json.dumps(row, ensure_ascii=False) for row in rows]
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("[\n  " + ",\n  ".join(lines) + "\n]\n")
    print("%s: %d rows" % (os.path.relpath(path, ROOT), len(rows)))


def write_sheet(sheet, columns, rows):
    """One sheet as a spreadsheet exports it: UTF-8 with a byte-order mark."""
    path = os.path.join(ROOT, "data-src", "sheets", sheet + ".csv")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = io.StringIO()
    writer = csv.writer(text, lineterminator="\r\n")
    writer.writerow(columns)
    for row in rows:
        writer.writerow([row[column] for column in columns])
    with open(path, "w", encoding="utf-8-sig", newline="") as out:
        out.write(text.getvalue())
    print("%s: %d rows" % (os.path.relpath(path, ROOT), len(rows)))


def main():
    write_json_table("GunsProperty", unit_rows())
    write_json_table("CardBuffInfo", card_rows())
    write_json_table("PlayerLevelsInfo", player_level_rows())
    write_json_table("FreeGiftInfo", free_gift_rows())

    write_sheet("空投赠送", ["gun_level", "random_level_01", "random_weight_01", "random_level_02"],
                air_drop_rows())
    write_sheet("快捷买车", ["gun_level", "diamond_buy", "coin_buy", "AD_gift"], quick_buy_rows())
    write_sheet("购买单位免费升级", ["minus_level", "freelevelup_chance", "plus_level"],
                [{"minus_level": str(d), "freelevelup_chance": str(c), "plus_level": str(p)}
                 for d, c, p in FREE_LEVEL_UP_ROWS])
    write_sheet("幸运转盘", ["id", "prize", "probability"],
                [{"id": str(i), "prize": key, "probability": str(w)} for i, key, w in WHEEL_SECTORS])
    write_sheet("登录签到", ["check_in_days", "reward_diamond"],
                [{"check_in_days": str(day), "reward_diamond": str(d)}
                 for day, d in enumerate(SIGN_IN_DIAMONDS, start=1)])


if __name__ == "__main__":
    main()
