#!/usr/bin/env python3
"""The window figures of the game beside small reference programs, in one run.

Runs under one virtual X server (it starts itself again under xvfb-run when
it is not inside one of its own), 1280 x 800 so the game's window, fitted to
the display, is 405 x 720 as the references' are, with the programs of a
build tree:

  idle CPU     the game idle on a full merge board (its card offer closed),
               then idle on the weather screen, each against
               bench-bare-present-loop (a bare 60 fps SDL2 present loop);
  static       presents and CPU of the game on a screen where nothing moves;
  cold start   the whole process of `tarnvale --quit-after 0` against
               bench-one-text-window (opens a 405 x 720 window, draws one
               Chinese text and quits), median of several runs;
  memory       the game's peak resident memory on the board above the
               reference program's;
  headless     the headless frame of a full board (bench-board_frame_bench).

Presents are counted by the preload library libpresent_counter.so. The game
runs against the weather stand-in of the build on a free port, with a home
folder of its own holding a full-board save.

  tools/bench/window_figures.py [--build build] [--idle-seconds 8] [--starts 7]
                               [--only idle,static,start,memory,headless]
                               [--renderer auto|gpu|software]

The game draws as its --renderer says (auto: as a player's would); the
references always draw through SDL's default renderer.

--only prints the named rows alone (every row without it); memory needs the
idle run on the board, which it makes when idle is not asked for.
"""

import argparse
import os
import re
import resource
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import time

INNER = "TARNVALE_WINDOW_FIGURES_INNER"
GARDEN = "WeatherPanel/Top/btn_Garden"
SETTINGS = "Canvas/MainUI/SideButtons/btn_Setting"
# The card offer the garden opens with; a player closes it and stays on the board.
OFFER_CLOSE = "Canvas/PopUpWindows/StorePopPanel/Card/closeBtn"
TICKS = os.sysconf("SC_CLK_TCK")
PAGE_KB = os.sysconf("SC_PAGE_SIZE") // 1024
ROWS = ("idle", "static", "start", "memory", "headless")


def ProcessCpuSeconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime, stime


def ReadCount(path):
    try:
        with open(path, "rb") as counted:
            data = counted.read(8)
        return struct.unpack("<Q", data)[0] if len(data) == 8 else 0
    except FileNotFoundError:
        return 0


class Run:
    """One program run: CPU and presents over a quiet stretch, then its peak memory."""

    def __init__(self, command, env, work, ready_file=None, warmup=1.5, idle=8.0, timeout=60.0):
        self.counter = os.path.join(work, "presents-%d" % time.monotonic_ns())
        env = dict(env, PRESENT_COUNT_FILE=self.counter)
        process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        deadline = time.monotonic() + timeout
        while ready_file and not os.path.exists(ready_file):
            if process.poll() is not None or time.monotonic() > deadline:
                process.kill()
                raise SystemExit("%s never got ready: %s" % (command[0], process.stderr.read().decode()[-2000:]))
            time.sleep(0.05)
        time.sleep(warmup)
        cpu0, presents0, wall0 = ProcessCpuSeconds(process.pid), ReadCount(self.counter), time.monotonic()
        time.sleep(idle)
        cpu1, presents1, wall1 = ProcessCpuSeconds(process.pid), ReadCount(self.counter), time.monotonic()
        self.cpu_share = (cpu1 - cpu0) / (wall1 - wall0)
        self.presents_per_second = (presents1 - presents0) / (wall1 - wall0)
        # A script's long wait does not end on SIGTERM: the run is killed.
        process.kill()
        _, _, usage = os.wait4(process.pid, 0)
        self.peak_mb = usage.ru_maxrss / 1024


def TimedStart(command, env):
    """Wall seconds and peak memory (MB) of a process that quits by itself."""
    begin = time.monotonic()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(process.pid, 0)
    seconds = time.monotonic() - begin
    if status != 0:
        raise SystemExit("%s failed: %s" % (command[0], process.stderr.read().decode()[-2000:]))
    return seconds, usage.ru_maxrss / 1024


def StartStandin(build, data_dir):
    standin = subprocess.Popen([os.path.join(build, "weather-standin"), "--port", "0", "--quiet", "--data-dir", data_dir],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    line = standin.stdout.readline()
    found = re.search(r"http://[^\s]+", line)
    if not found:
        standin.kill()
        raise SystemExit("the weather stand-in did not start: " + line)
    return standin, found.group(0)


def GameHome(build, work, name):
    home = os.path.join(work, name)
    os.makedirs(home)
    subprocess.run([os.path.join(build, "bench-write_full_board_save"), home], check=True)
    return home


def Script(work, name, lines):
    path = os.path.join(work, name + ".txt")
    with open(path, "w") as script:
        script.write("\n".join(lines) + "\n")
    return path


def HeadlessFrameMicroseconds(build):
    """Microseconds of a headless frame per full-board case, and the benchmark's own lines."""
    out = subprocess.run([os.path.join(build, "bench-board_frame_bench"), "--benchmark_filter=FullBoardFrame|BoardFrameAndDrawList",
                          "--benchmark_color=false"], capture_output=True, text=True)
    stdout = re.sub(r"\x1b\[[0-9;]*m", "", out.stdout)  # the library colours some lines whatever it is told
    found = {name: float(us) for name, us in re.findall(r"^(FullBoardFrame/\S+): (\d+(?:\.\d+)?) us a frame",
                                                         stdout, re.M)}
    if len(found) < 2 or out.returncode != 0:
        raise SystemExit("the board frame benchmark gave no figures:\n" + stdout[-2000:] + out.stderr[-2000:])
    return found, [line for line in stdout.splitlines() if re.match(r"(FullBoardFrame|BoardFrameAndDrawList)/", line)]


def Main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build")
    parser.add_argument("--idle-seconds", type=float, default=8.0)
    parser.add_argument("--starts", type=int, default=7)
    parser.add_argument("--renderer", default="auto", choices=("auto", "gpu", "software"))
    parser.add_argument("--only", default=",".join(ROWS),
                        help="comma-separated rows to run and print, of: " + ", ".join(ROWS))
    args = parser.parse_args()
    rows = set(name.strip() for name in args.only.split(",") if name.strip())
    if not rows or not rows <= set(ROWS):
        parser.error("--only takes some of: " + ", ".join(ROWS))
    build = os.path.abspath(args.build)
    source = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    data_dir = os.path.join(source, "data")

    if os.environ.get(INNER) != "1":
        # 800 pixels high: the game fits its window to 90 % of that, 405 x 720,
        # the references' size, so every program fills the same pixels.
        command = ["xvfb-run", "-a", "-s", "-screen 0 1280x800x24", sys.executable, os.path.abspath(__file__)] + sys.argv[1:]
        os.execvpe("xvfb-run", command, dict(os.environ, **{INNER: "1"}))

    font = subprocess.run(["fc-match", "-f", "%{file}", "WenQuanYi Micro Hei"], capture_output=True, text=True).stdout
    preload = os.path.join(build, "libpresent_counter.so")
    work = tempfile.mkdtemp(prefix="window-figures-")
    standin, base_url = StartStandin(build, data_dir)
    try:
        env = dict(os.environ, LD_PRELOAD=preload, TARNVALE_WEATHER_BASE_URL=base_url,
                   TARNVALE_IPLOCATION_BASE_URL=base_url, TARNVALE_REPORTING_BASE_URL="http://127.0.0.1:1")
        game = [os.path.join(build, "tarnvale"), "--data-dir", data_dir, "--renderer", args.renderer]

        def IdleGame(name, lines):
            ready = os.path.join(work, name + "-ready.png")
            # A press right as the button appears can leave neither screen on show:
            # the game settles first.
            script = Script(work, name, ["wait-for %s 30" % GARDEN, "advance 5"] + lines + ["screenshot " + ready, "advance 3600"])
            return Run(game + ["--home", GameHome(build, work, name), "--script", script], env, work, ready_file=ready,
                       idle=args.idle_seconds)

        bare = board = weather = static = None
        if "idle" in rows:
            bare = Run([os.path.join(build, "bench-bare-present-loop"), "3600"], env, work, idle=args.idle_seconds)
        on_board = ["click " + GARDEN, "wait-for %s 10" % OFFER_CLOSE, "click " + OFFER_CLOSE, "advance 3"]
        if rows & {"idle", "memory"}:
            board = IdleGame("board", on_board)
        if "idle" in rows:
            weather = IdleGame("weather", ["advance 3"])
        if "static" in rows:
            # The settings popup over the board: once its opening tweens end,
            # nothing on show moves unless the board under it does.
            static = IdleGame("static", on_board + ["click " + SETTINGS, "advance 3"])

        reference_starts, reference_peaks, game_starts = [], [], []
        # The reference's peak memory comes from its starts: one is enough for memory alone.
        for i in range(args.starts if "start" in rows else 1 if "memory" in rows else 0):
            seconds, peak = TimedStart([os.path.join(build, "bench-one-text-window"), font], env)
            reference_starts.append(seconds)
            reference_peaks.append(peak)
            if "start" in rows:
                home = GameHome(build, work, "start-%d" % i)
                game_starts.append(TimedStart(game + ["--home", home, "--quit-after", "0"], env)[0])
    finally:
        standin.kill()
        standin.wait()
        shutil.rmtree(work, ignore_errors=True)
    frame_us, frame_lines = HeadlessFrameMicroseconds(build) if "headless" in rows else ({}, [])

    def Line(measure, figure, goal, met):
        print("%-58s %-34s %-12s %s" % (measure, figure, goal, "met" if met else "NOT MET"))

    print("window figures (%s, idle stretches of %.0f s)" % (build, args.idle_seconds))
    if "idle" in rows:
        print("bare loop: %.1f %% CPU, %.0f presents/s" % (100 * bare.cpu_share, bare.presents_per_second))
        ratio = board.cpu_share / bare.cpu_share
        Line("idle CPU, full board / bare 60 fps loop", "%.2fx (%.1f %% vs %.1f %%, %.0f presents/s)" %
             (ratio, 100 * board.cpu_share, 100 * bare.cpu_share, board.presents_per_second), "<= 2x", ratio <= 2)
        ratio = weather.cpu_share / bare.cpu_share
        Line("idle CPU, weather screen / bare 60 fps loop", "%.2fx (%.1f %%, %.0f presents/s)" %
             (ratio, 100 * weather.cpu_share, weather.presents_per_second), "<= 2x", ratio <= 2)
    if "static" in rows:
        Line("static screen (settings over the board): presents, CPU", "%.1f presents/s, %.1f %% CPU" %
             (static.presents_per_second, 100 * static.cpu_share), "0/s, ~0 %",
             static.presents_per_second < 0.5 and static.cpu_share < 0.02)
    if "start" in rows:
        reference_start = statistics.median(reference_starts)
        game_start = statistics.median(game_starts)
        ratio = game_start / reference_start
        Line("cold start, whole process / one-text window", "%.2fx (%.0f ms vs %.0f ms, %+.0f ms)" %
             (ratio, 1000 * game_start, 1000 * reference_start, 1000 * (game_start - reference_start)), "<= 1.3x",
             ratio <= 1.3)
    if "memory" in rows:
        reference_peak = max(reference_peaks)
        extra = board.peak_mb - reference_peak
        Line("peak memory above the one-text window", "%+.0f MB (%.0f MB vs %.0f MB)" %
             (extra, board.peak_mb, reference_peak), "<= +30 MB", extra <= 30)
    for name, us in sorted(frame_us.items()):
        Line("headless frame, %s (HUD)" % name, "%.1f us" % us, "<= 10 us", us <= 10)
    for line in frame_lines:
        print("  " + line)


if __name__ == "__main__":
    Main()
