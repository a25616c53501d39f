#include "core/audio_type.h"

#include <string>

#include "platform/runtime/failure.h"

namespace game {
namespace {

constexpr std::array<std::string_view, kAudioTypeCount> kNames = {
    "Click",       "Compose",      "Drop",           "Medal",          "Rotate",         "Sell",
    "StoreBuy",    "BuyFail",      "Box",            "ComboSuccess",   "EndingCheer",    "GameBgm",
    "FightBGM1",   "FightBGM2",    "FightBGM3",      "FeverBGM",       "LevelUp",        "ExpFly",
    "SelecteGun",  "NullBGM",      "Error",          "countdown",      "double_kill",    "triple_kill",
    "ultra_kill",  "countdown_over", "zuolun",       "target_broken1", "target_broken2", "target_broken3",
};

}  // namespace

std::string_view AudioTypeName(AudioType type) {
  const int value = static_cast<int>(type);
  if (value < 0 || value >= kAudioTypeCount) {
    throw platform::ProgrammingError("AudioType " + std::to_string(value) + " is not a sound id");
  }
  return kNames[static_cast<size_t>(value)];
}

std::array<AudioType, kAudioTypeCount> AllAudioTypes() {
  std::array<AudioType, kAudioTypeCount> all{};
  for (int value = 0; value < kAudioTypeCount; ++value) all[static_cast<size_t>(value)] = static_cast<AudioType>(value);
  return all;
}

}  // namespace game
