/*
 * Works out from plain numbers whether a VIP level-up is waiting and what the panel should say.
 * The caller passes in the language lookup, and DescribeVIP returns early with placeholders at the
 * top level.
 */
#include "panels/vip_texts.h"

#include <string_view>

namespace game {
namespace {

// The text with its "{0}" replaced by `value`.
std::string WithValue(std::string format, const std::string& value) {
  constexpr std::string_view kSlot = "{0}";
  // The search goes on behind the inserted value, so a value containing the slot itself cannot
  // loop forever.
  for (std::size_t at = format.find(kSlot); at != std::string::npos; at = format.find(kSlot, at + value.size())) {
    format.replace(at, kSlot.size(), value);
  }
  return format;
}

}  // namespace

bool VIPLevelUpWaiting(int level, int videos, const Configuration& config) {
  return level < config.MaxVIP && videos >= VideosForNextVIP(level);
}

VIPTexts DescribeVIP(int level, int videos, const Configuration& config, bool chinese,
                     const std::function<std::string(const std::string&)>& text) {
  const std::string minutes = chinese ? "分钟" : "minute";
  VIPTexts out;
  out.goldRace = "+" + std::to_string(20 * level) + "%";
  // Level 0 shows 150 minutes, and each level adds config.VIP_Offline.
  out.offlineTime = std::to_string(config.VIP_Offline * level + 150) + minutes;
  out.currentLevel = std::to_string(level);
  if (level >= config.MaxVIP) {
    out.nextLevel = "∞";
    out.diamondCount = "--";
    out.progress = 1;
    out.process = "-/-";
    // The two "next" texts and restProcess stay empty, as there is no further level to describe.
    return out;
  }
  const int needed = VideosForNextVIP(level);
  out.nextLevel = std::to_string(level + 1);
  out.goldRaceNext = text("nextVIP") + "+" + std::to_string(20 * level + 20) + "%";
  out.offlineTimeNext = text("nextVIP") + std::to_string(config.VIP_Offline * (level + 1) + 150) + minutes;
  out.diamondCount = std::to_string(VIPLevelDiamonds(level));
  // The casts prevent integer division. At level 1 with 2 videos, needed is 3: progress is about
  // 0.67, process reads "2/3" and one more video is asked for.
  out.progress = static_cast<float>(videos) / static_cast<float>(needed);
  out.process = std::to_string(videos) + "/" + std::to_string(needed);
  out.restProcess = WithValue(text("WatchMore"), std::to_string(needed - videos));
  return out;
}

}  // namespace game
