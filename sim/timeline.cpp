/*
 * Keeps the first time each level was met and writes the sampled rows as CSV.
 */
#include "sim/timeline.h"

#include <cstdio>

namespace sim {

void Timeline::SeeLevels(double seconds, int playerLevel, int topUnitLevel) {
  // try_emplace leaves an existing time alone; a jump from 3 to 6 gives 4, 5 and 6 the same time.
  for (int level = 1; level <= playerLevel; ++level) playerLevels_.try_emplace(level, seconds);
  for (int level = 1; level <= topUnitLevel; ++level) unitLevels_.try_emplace(level, seconds);
}

void Timeline::WriteCsv(std::ostream& out) const {
  out << "virtual_seconds,coins,diamonds,cash,income_per_second,top_unit_level,player_level,units_on_board,"
         "boxes_opened,videos_watched,panels_opened\n";
  char line[512];
  for (const TimelineRow& row : rows_) {
    // The eleven values have to stay in the order of the column names above.
    std::snprintf(line, sizeof line, "%.1f,%.10g,%.0f,%.2f,%.10g,%d,%d,%d,%d,%d,%d\n", row.seconds, row.coins,
                  row.diamonds, row.cash, row.incomePerSecond, row.topUnitLevel, row.playerLevel, row.unitsOnBoard,
                  row.boxesOpened, row.videosWatched, row.panelsOpened);
    out << line;
  }
}

}  // namespace sim
