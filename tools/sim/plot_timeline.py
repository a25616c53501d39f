#!/usr/bin/env python3
"""Charts of tarnvale-sim timelines: coins on a log scale above, player level
and top unit level below, against virtual days.

usage: plot_timeline.py [--title TEXT] --out STEM TIMELINE.csv [LABEL=TIMELINE.csv ...]

Writes STEM.png and STEM.svg. With several timelines (each LABEL=FILE) the
strategies share the axes, one colour each.
"""

import argparse
import csv
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

# Fixed so that the same timelines give the same files.
matplotlib.rcParams["svg.hashsalt"] = "tarnvale-sim"
matplotlib.rcParams["svg.fonttype"] = "none"


def read_timeline(path):
    with open(path, newline="") as handle:
        rows = list(csv.DictReader(handle))
    if not rows:
        raise SystemExit(f"{path}: no rows")
    days = [float(row["virtual_seconds"]) / 86400 for row in rows]
    coins = [max(float(row["coins"]), 1.0) for row in rows]
    player = [int(row["player_level"]) for row in rows]
    unit = [int(row["top_unit_level"]) for row in rows]
    return days, coins, player, unit


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--title", default="Tarnvale simulation")
    parser.add_argument("--out", required=True, help="output path without extension")
    parser.add_argument("timelines", nargs="+", help="TIMELINE.csv or LABEL=TIMELINE.csv")
    args = parser.parse_args(argv)

    figure, (money, levels) = plt.subplots(2, 1, figsize=(10, 7), sharex=True, constrained_layout=True)
    figure.suptitle(args.title)
    several = len(args.timelines) > 1
    for number, entry in enumerate(args.timelines):
        label, _, path = entry.rpartition("=") if "=" in entry else ("", "", entry)
        days, coins, player, unit = read_timeline(path)
        colour = f"C{number}"
        prefix = f"{label}: " if label else ""
        money.plot(days, coins, color=colour, label=f"{label or 'coins'}")
        levels.step(days, player, where="post", color=colour, label=f"{prefix}player level")
        levels.step(days, unit, where="post", color=colour, linestyle="--", label=f"{prefix}top unit level")
    money.set_yscale("log")
    money.set_ylabel("coins")
    money.grid(True, which="major", alpha=0.3)
    if several:
        money.legend(loc="upper left")
    levels.set_ylabel("level")
    levels.set_xlabel("virtual days")
    levels.grid(True, alpha=0.3)
    levels.legend(loc="upper left", fontsize="small", ncol=2 if several else 1)
    figure.savefig(args.out + ".png", dpi=100, metadata={"Software": None})
    figure.savefig(args.out + ".svg", metadata={"Date": None, "Creator": None})
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
