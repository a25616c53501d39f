#pragma once
// The VIP ladder's numbers and the texts the VIP panel shows for a level.

#include <functional>
#include <string>

#include "core/configuration.h"

namespace game {

// Videos that take level `level` to the next.
constexpr int VideosForNextVIP(int level) { return level + 2; }
// Diamonds paid for reaching level `level` + 1.
constexpr int VIPLevelDiamonds(int level) { return 4 * (level + 1); }
// The main screen's VIP dot: a level-up is waiting below the top level.
bool VIPLevelUpWaiting(int level, int videos, const Configuration& config);

struct VIPTexts {
  std::string goldRace;
  std::string offlineTime;
  std::string currentLevel;
  std::string nextLevel;
  std::string goldRaceNext;
  std::string offlineTimeNext;
  std::string diamondCount;
  float progress = 0;
  std::string process;
  std::string restProcess;
};

// `text` looks a language key up ("nextVIP", "WatchMore").
VIPTexts DescribeVIP(int level, int videos, const Configuration& config, bool chinese,
                     const std::function<std::string(const std::string&)>& text);

}  // namespace game
