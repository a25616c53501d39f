#!/usr/bin/env python3
"""Plays the packaged tables with a simple player model and prints how long
the milestones take. Reads data/Data/*.json and data/ComResources/Data/*.json
(run generate_tables.py and build/import-sheets first).

The model follows the board rules: 20 slots opening with the player level, a
fresh state of 20000 coins and one level-1 unit, the quick-buy choice over
coinsBuy with its five weights, price multipliers growing per purchase, free
gift boxes every 8 s (highest unit level <= 4) or 20 s, merges paying mergeExp
with at most one player level per merge, and units earning their income also
while the game is closed. The player does one thing per second: merge a pair,
else buy the quick-buy unit, else (board full, no pair) sell the lowest unit
that is not of the offered level. The coin hand is assumed to sweep often
enough that no unit sits at its storage cap. A level-up opens the cash panel
while the cash balance is below 19.5, so level rewards are not counted.

Profiles:
  casual   never watches a video; buys discount cards when one costs at most
           10 % of the coins
  video    also watches videos: a big box every 5 minutes (offered every
           59 s once the highest level is above 5), the three wheel spins of
           each 8-hour window from player level 5, every free level-up offer;
           buys both cards
Schedules:
  continuous  one session without a break
  daily       sessions at 08:00 (15 min), 12:30 (15 min), 19:00 (30 min) and
              22:00 (15 min), 75 minutes a day, the first at the first start;
              units earn on between the sessions

usage: simulate.py [--seed N] [--runs N] [--experience]
  --experience  also prints the experience gathered when each unit level is
                first reached (casual, continuous), which generate_tables.py
                uses to size the player levels
"""

import argparse
import json
import os
import random
import statistics
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import money_text  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SLOT_UNLOCK_LEVELS = [17, 16, 15, 14, 4, 3, 2, 13, 5, 0, 0, 12, 6, 0, 0, 11, 7, 8, 9, 10]
QUICK_BUY_WEIGHTS = [19.644020080566406, 9.330883979797363, 4.432157516479492, 2.105268955230713, 1.0]
START_COINS = 20000.0
DAY = 86400.0
# Session starts counted from 08:00 of the first day, when the game is first started.
DAILY_SESSIONS = [(0, 15 * 60), (4.5 * 3600, 15 * 60), (11 * 3600, 30 * 60), (14 * 3600, 15 * 60)]
WHEEL_PRIZE_HOURS = {1: 4.0, 5: 24.0}
# The big box is offered every 59 s; the video player takes one every 5 minutes.
BIG_BOX_EVERY = 300.0


def load(path):
    with open(os.path.join(ROOT, "data", path), encoding="utf-8") as source:
        return json.load(source)


class Tables:
    def __init__(self):
        units = load("Data/GunsProperty.json")
        self.price = [money_text.parse(row["planePrice"]) for row in units]
        self.income = [float(row["profitPerSecond"]) for row in units]
        self.coefficient = [float(row["planePriceCoefficient"]) for row in units]
        self.merge_exp = [int(row["mergeExp"]) for row in units]
        cards = load("Data/CardBuffInfo.json")
        self.cards = {
            card: [(money_text.parse(r["price"]), float(r["discount"])) for r in cards if int(r["card1"]) == card]
            for card in (1, 2)}
        self.level_exp = {int(r["playerLevel"]): int(r["levelUpEXP"]) for r in load("Data/PlayerLevelsInfo.json")}
        self.free_gift = [(int(r["randomLevel1"]), float(r["randomWeight"]), int(r["randomLevel2"]))
                          for r in load("Data/FreeGiftInfo.json")]
        self.air_drop = [(r["randomLevel1"], r["randomWeight"], r["randomLevel2"])
                         for r in load("ComResources/Data/AirDropPool.json")["airDropDatas"]]
        self.quick_buy = [r["coinsBuy"] for r in load("ComResources/Data/QuickBuyPool.json")["quickBuyPools"]]
        self.free_level_up = [(r["levelupchance"], r["pluslevel"])
                              for r in load("ComResources/Data/FreeLevelUpPool.json")["freeLevelUpDatas"]]
        self.wheel = [r["probability"] for r in load("ComResources/Data/LuckyWheelPool.json")["luckyWheelDatas"]]


class Game:
    def __init__(self, tables, profile, rng):
        self.t = tables
        self.video = profile == "video"
        self.rng = rng
        self.now = 0.0
        self.coins = START_COINS
        self.player_level = 1
        self.exp = 0
        self.need_exp = tables.level_exp[1]
        self.max_level = 1
        self.board = [None] * 20
        self.board[9] = 0
        self.bei = [1.0] * 40
        self.card_level = {1: 0, 2: 0}
        self.discount = 1.0
        self.free_timer = 0.0
        self.big_timer = 0.0
        self.wheel_window_start = None
        self.wheel_spins_left = 3
        self.merges = 0
        self.bought = 0
        self.sold = 0
        self.boxes = 0
        self.total_exp = 0
        self.exp_at_level = {1: 0}
        self.milestones = {}  # name -> time
        self.record("start")

    # --- board ---------------------------------------------------------
    def open_free_slots(self):
        return [i for i in range(20) if SLOT_UNLOCK_LEVELS[i] <= self.player_level and self.board[i] is None]

    def revenue(self):
        return sum(self.t.income[u] for u in self.board if u is not None)

    def fresh_revenue(self):
        total = self.revenue()
        if self.card_level[1]:
            rows = self.t.cards[1]
            total *= 1 + rows[min(self.card_level[1], len(rows)) - 1][1] * 0.01
        return total

    def price(self, index):
        return self.t.price[index] * self.bei[index] * self.discount

    def offer(self):
        levels = self.t.quick_buy[self.max_level - 1]
        ratios = [self.price(level - 1) / QUICK_BUY_WEIGHTS[i] for i, level in enumerate(levels)]
        choice = levels[0] - 1
        for i in range(1, len(levels)):
            if ratios[i] <= ratios[i - 1]:
                choice = levels[i] - 1
        return choice

    def place(self, index, slot=None):
        free = self.open_free_slots()
        if not free:
            return False
        self.board[slot if slot is not None else self.rng.choice(free)] = index
        return True

    def find_pair(self):
        seen = {}
        for slot, unit in enumerate(self.board):
            if unit is None or unit >= 39:
                continue
            if unit in seen:
                return seen[unit], slot
            seen[unit] = slot
        return None

    def record(self, name):
        self.milestones.setdefault(name, self.now)

    # --- actions -------------------------------------------------------
    def merge(self, a, b):
        index = self.board[a]
        self.board[a] = None
        self.board[b] = index + 1
        self.merges += 1
        self.record("first merge")
        self.add_exp(self.t.merge_exp[index])
        if index + 2 > self.max_level:
            self.max_level = index + 2
            self.record("unit level %d" % self.max_level)
            self.exp_at_level[self.max_level] = self.total_exp

    def add_exp(self, exp):
        self.total_exp += exp
        self.exp += exp
        if self.exp < self.need_exp or self.player_level >= 30:
            return
        self.exp -= self.need_exp
        self.player_level += 1
        self.need_exp = self.t.level_exp.get(self.player_level, self.need_exp)
        self.record("player level %d" % self.player_level)

    def buy(self, index):
        cost = self.price(index)
        self.coins -= cost
        self.bei[index] *= self.t.coefficient[index]
        self.bought += 1
        if self.video:
            top = self.t.quick_buy[self.max_level - 1][0]
            d = top - (index + 1)
            if 0 < d <= 4:
                chance, plus = self.t.free_level_up[d - 1]
                if self.rng.random() < chance:
                    index += plus
        self.place(index)

    def buy_cards(self):
        for card in (1, 2) if self.video else (2,):
            rows = self.t.cards[card]
            level = self.card_level[card]
            if level < len(rows) and rows[level][0] <= 0.10 * self.coins:
                self.coins -= rows[level][0]
                self.card_level[card] = level + 1
                self.record("card %d level %d" % (card, level + 1))
                if card == 2:
                    self.discount = 1 - rows[level][1] * 0.01

    def act(self):
        """One player action; False when there is nothing to do now."""
        pair = self.find_pair()
        if pair:
            self.merge(*pair)
            return True
        self.buy_cards()
        offer = self.offer()
        if self.coins < self.price(offer):
            return False
        if self.open_free_slots():
            self.buy(offer)
            return True
        others = [(u, s) for s, u in enumerate(self.board) if u is not None and u != offer]
        if not others:
            return False
        unit, slot = min(others)
        self.board[slot] = None
        self.sold += 1
        self.coins += 0.5 * self.t.price[unit]
        return True

    def seconds_until_affordable(self):
        missing = self.price(self.offer()) - self.coins
        rate = self.revenue()
        if missing <= 0:
            return 0.0
        return missing / rate if rate > 0 else float("inf")

    # --- time ----------------------------------------------------------
    def drop_boxes(self):
        interval = 8.0 if self.max_level <= 4 else 20.0
        if self.free_timer >= interval:
            self.free_timer = 0.0
            level1, weight, level2 = self.t.free_gift[self.max_level - 1]
            level = level2 if self.rng.random() >= weight * 0.01 else level1
            if self.place(level - 1):
                self.boxes += 1
        if self.video and self.big_timer >= BIG_BOX_EVERY and self.max_level > 5 and self.open_free_slots():
            self.big_timer = 0.0
            self.place(min(self.max_level - 1, self.air_drop_level()))

    def air_drop_level(self):
        level1, weight, level2 = self.t.air_drop[self.max_level - 1]
        return level2 if self.rng.random() >= weight else level1

    def spin_wheel(self):
        if not self.video or self.player_level < 5:
            return
        if self.wheel_window_start is not None and self.now - self.wheel_window_start >= 8 * 3600:
            self.wheel_spins_left = 3
            self.wheel_window_start = None
        while self.wheel_spins_left > 0:
            self.wheel_spins_left -= 1
            if self.wheel_window_start is None:
                self.wheel_window_start = self.now
            roll = self.rng.randint(1, 97)
            total, sector = 0, 0
            for sector, weight in enumerate(self.t.wheel):
                total += weight
                if total >= roll:
                    break
            if sector in WHEEL_PRIZE_HOURS:
                self.coins += self.fresh_revenue() * 3600 * WHEEL_PRIZE_HOURS[sector]
            elif sector == 2:
                for _ in range(4):
                    self.place(self.air_drop_level() - 1)

    def advance(self, seconds, playing=True):
        self.coins += self.revenue() * seconds
        self.now += seconds
        if playing:
            self.free_timer += seconds
            self.big_timer += seconds
            self.drop_boxes()

    def play(self, seconds):
        end = self.now + seconds
        while self.now < end:
            self.spin_wheel()
            if self.act():
                self.advance(1.0)
                continue
            box_interval = 8.0 if self.max_level <= 4 else 20.0
            wait = min(max(self.seconds_until_affordable(), 1.0), box_interval - self.free_timer + 1e-9,
                       end - self.now)
            if self.video and self.max_level > 5 and self.open_free_slots():
                wait = min(wait, max(BIG_BOX_EVERY - self.big_timer, 0) + 1e-9)
            self.advance(max(wait, 1e-6))

    def rest(self, seconds):
        self.advance(seconds, playing=False)


def run(tables, profile, schedule, seed, horizon_days):
    game = Game(tables, profile, random.Random(seed))
    if schedule == "continuous":
        game.play(horizon_days * DAY)
        return game
    for day in range(horizon_days):
        for start, length in DAILY_SESSIONS:
            game.rest(day * DAY + start - game.now)
            game.play(length)
        if game.player_level >= 30 and game.max_level >= 40:
            break
    return game


def format_time(seconds):
    if seconds is None:
        return "-"
    if seconds < 120:
        return "%.0f s" % seconds
    if seconds < 7200:
        return "%.1f min" % (seconds / 60)
    if seconds < 2 * DAY:
        return "%.1f h" % (seconds / 3600)
    return "%.1f d" % (seconds / DAY)


def median_cell(values, formatter):
    reached = [v for v in values if v is not None]
    if len(reached) * 2 <= len(values):
        return "-"
    return formatter(statistics.median(reached))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--experience", action="store_true")
    args = parser.parse_args()
    tables = Tables()

    milestones = ["first merge"] + ["player level %d" % p for p in (2, 3, 5, 10, 15, 20, 25, 30)] + \
                 ["unit level %d" % u for u in (5, 10, 15, 20, 25, 30, 35, 40)] + \
                 ["card 2 level 1", "card 2 level 6", "card 1 level 1", "card 1 level 6"]
    cases = [("casual", "continuous", 30), ("casual", "daily", 60), ("video", "continuous", 30),
             ("video", "daily", 60)]
    games = {case: [run(tables, case[0], case[1], args.seed + i, case[2]) for i in range(args.runs)]
             for case in cases}

    print("median over %d runs; time since the first start" % args.runs)
    print("%-16s" % "" + "".join("%18s" % ("%s/%s" % case[:2]) for case in cases))
    for name in milestones:
        cells = [median_cell([g.milestones.get(name) for g in games[case]], format_time) for case in cases]
        print("%-16s" % name + "".join("%18s" % cell for cell in cells))
    print()
    print("after the run (continuous: %d days, daily: until player level 30 and unit level 40, at most %d days)"
          % (cases[0][2], cases[1][2]))
    for label, value in (("units bought", lambda g: g.bought), ("free boxes", lambda g: g.boxes),
                         ("merges", lambda g: g.merges), ("units sold", lambda g: g.sold)):
        cells = [median_cell([value(g) for g in games[case]], lambda v: "%d" % v) for case in cases]
        print("%-16s" % label + "".join("%18s" % cell for cell in cells))

    if args.experience:
        print()
        print("experience when a unit level is first reached (casual, continuous, median)")
        for level in range(2, 41):
            values = [g.exp_at_level.get(level) for g in games[cases[0]]]
            print("  unit level %2d: %s" % (level, median_cell(values, lambda v: "%.3g" % v)))


if __name__ == "__main__":
    main()
