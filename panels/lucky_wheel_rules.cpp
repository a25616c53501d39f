/*
 * Decides the wheel's results from the arguments alone; no clock, random source or saved state is
 * read here.
 */
#include "panels/lucky_wheel_rules.h"

#include <cstdio>

namespace game {

int ChooseWheelSector(const std::vector<LuckyWheelData>& sectors, int roll, int previous) {
  int totalAdd = 0;
  for (size_t i = 0; i < sectors.size(); ++i) {
    totalAdd += sectors[i].probability;
    // With weights 10, 20 and 30, a roll of 11 passes 10 and stops at 30, giving index 1.
    if (totalAdd >= roll) return static_cast<int>(i);
  }
  return previous;
}

bool HaveOverLimitTime(const platform::DateTime& now, const platform::DateTime& last) {
  return now.Hour() - last.Hour() > 7 || now.Day() > last.Day() || now.Month() > last.Month() ||
         now.Year() > last.Year();
}

std::string WheelCountdownText(platform::TimeSpan left) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", left.Hours(), left.Minutes(), left.Seconds());
  return buffer;
}

}  // namespace game
