#pragma once
// The sound ids. The values are fixed; an id's name is also its clip's file
// name under GetConst::AUDIO_DIRECTORY.

#include <array>
#include <string_view>

namespace game {

enum class AudioType : int {
  Click = 0,
  Compose = 1,
  Drop = 2,
  Medal = 3,
  Rotate = 4,
  Sell = 5,
  StoreBuy = 6,
  BuyFail = 7,
  Box = 8,
  ComboSuccess = 9,
  EndingCheer = 10,
  GameBgm = 11,
  FightBGM1 = 12,
  FightBGM2 = 13,
  FightBGM3 = 14,
  FeverBGM = 15,
  LevelUp = 16,
  ExpFly = 17,
  SelecteGun = 18,
  NullBGM = 19,  // no music
  Error = 20,
  countdown = 21,
  double_kill = 22,
  triple_kill = 23,
  ultra_kill = 24,
  countdown_over = 25,
  zuolun = 26,
  target_broken1 = 27,
  target_broken2 = 28,
  target_broken3 = 29,
};

inline constexpr int kAudioTypeCount = 30;

// "Click" for AudioType::Click. Throws platform::ProgrammingError for a value
// outside 0 … 29.
std::string_view AudioTypeName(AudioType type);

// Every id, in value order.
std::array<AudioType, kAudioTypeCount> AllAudioTypes();

}  // namespace game
