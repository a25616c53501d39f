#pragma once
// The run as a time series and its milestones: one row a virtual minute
// while the game runs (timeline.csv), and the virtual time at which the
// player first reached each player level and each top unit level.

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace sim {

struct TimelineRow {
  double seconds = 0;
  double coins = 0;
  double diamonds = 0;
  double cash = 0;
  double incomePerSecond = 0;
  int topUnitLevel = 0;
  int playerLevel = 0;
  int unitsOnBoard = 0;
  int boxesOpened = 0;
  int videosWatched = 0;
  int panelsOpened = 0;
};

class Timeline {
 public:
  void Add(const TimelineRow& row) { rows_.push_back(row); }
  // Levels as often as they are looked at (once a second while playing).
  void SeeLevels(double seconds, int playerLevel, int topUnitLevel);

  const std::vector<TimelineRow>& Rows() const { return rows_; }
  // First virtual time of each level reached during the run.
  const std::map<int, double>& PlayerLevelsReached() const { return playerLevels_; }
  const std::map<int, double>& TopUnitLevelsReached() const { return unitLevels_; }

  void WriteCsv(std::ostream& out) const;

 private:
  std::vector<TimelineRow> rows_;
  std::map<int, double> playerLevels_;
  std::map<int, double> unitLevels_;
};

}  // namespace sim
