/*
 * Composes the summary text from a simulation, reading its options, timeline and checks without
 * changing them. The level lines come from the timeline's maps of first times. The end line comes
 * from the last sampled row, so a run without rows has none.
 */
#include "sim/summary.h"

#include <cstdio>
#include <sstream>

namespace sim {

namespace {

constexpr int kPlayerLevelMilestones[] = {5, 10, 15, 30};

// An exact lookup is enough: a jump from level 8 to 12 makes SeeLevels enter 9 to 12 as well, so
// 10 is found.
std::string Reached(const std::map<int, double>& reached, int level) {
  const auto found = reached.find(level);
  return found == reached.end() ? "not reached" : VirtualTimeText(found->second);
}

}  // namespace

std::string SummaryText(const Simulation& simulation) {
  const SimulationOptions& options = simulation.Options();
  const Timeline& timeline = simulation.Results();
  std::ostringstream out;
  char line[256];
  std::snprintf(line, sizeof line, "strategy %s, seed %u, %s of virtual time, step %g s\n", options.strategy.c_str(),
                options.seed, VirtualTimeText(options.spanSeconds).c_str(), options.step);
  out << line;
  for (int level : kPlayerLevelMilestones) {
    out << "player level " << level << ": " << Reached(timeline.PlayerLevelsReached(), level) << "\n";
  }
  int first = 0;
  for (const auto& [level, seconds] : timeline.TopUnitLevelsReached()) {
    // The map is sorted and SeeLevels counts from 1, so 0 can mark that no level has come by yet.
    if (first == 0) first = level;
    if (level == first) continue;  // the level the player starts with
    out << "top unit level " << level << ": " << VirtualTimeText(seconds) << "\n";
  }
  if (!timeline.Rows().empty()) {
    const TimelineRow& last = timeline.Rows().back();
    // %.4g keeps four digits, so 1234567 coins print as 1.235e+06.
    std::snprintf(line, sizeof line,
                  "end: %.4g coins, %.0f diamonds, %.2f cash, %.4g coins/s, player level %d, top unit level %d, "
                  "%d units, %d boxes opened, %d videos watched, %d panels opened\n",
                  last.coins, last.diamonds, last.cash, last.incomePerSecond, last.playerLevel, last.topUnitLevel,
                  last.unitsOnBoard, last.boxesOpened, last.videosWatched, last.panelsOpened);
    out << line;
  }
  const InvariantChecks& checks = simulation.Checks();
  if (checks.Failures().empty()) {
    out << "invariants: all held (" << checks.Checks() << " checks, " << checks.RewardsAnnounced()
        << " rewards announced)\n";
  } else {
    out << "invariants: " << checks.Failures().size() << " failures\n";
    // RunSim hands the same list on in its outcome.
    for (const std::string& failure : checks.Failures()) out << "  " << failure << "\n";
  }
  return out.str();
}

}  // namespace sim
