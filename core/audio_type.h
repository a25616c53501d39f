#pragma once
// The sound ids. The values are fixed; an id's name is also its clip's file
// name under GetConst::AUDIO_DIRECTORY.

#include <array>
#include <string_view>

#include "platform/runtime/enum_list.h"

namespace game {

// NullBGM plays no music.
#define TARNVALE_AUDIO_TYPES(X) \
  X(Click, 0)                   \
  X(Compose, 1)                 \
  X(Drop, 2)                    \
  X(Medal, 3)                   \
  X(Rotate, 4)                  \
  X(Sell, 5)                    \
  X(StoreBuy, 6)                \
  X(BuyFail, 7)                 \
  X(Box, 8)                     \
  X(ComboSuccess, 9)            \
  X(EndingCheer, 10)            \
  X(GameBgm, 11)                \
  X(FightBGM1, 12)              \
  X(FightBGM2, 13)              \
  X(FightBGM3, 14)              \
  X(FeverBGM, 15)               \
  X(LevelUp, 16)                \
  X(ExpFly, 17)                 \
  X(SelecteGun, 18)             \
  X(NullBGM, 19)                \
  X(Error, 20)                  \
  X(countdown, 21)              \
  X(double_kill, 22)            \
  X(triple_kill, 23)            \
  X(ultra_kill, 24)             \
  X(countdown_over, 25)         \
  X(zuolun, 26)                 \
  X(target_broken1, 27)         \
  X(target_broken2, 28)         \
  X(target_broken3, 29)

enum class AudioType : int { TARNVALE_AUDIO_TYPES(PLATFORM_ENUM_MEMBER) };

inline constexpr std::array kAudioTypeNames = {TARNVALE_AUDIO_TYPES(PLATFORM_ENUM_NAME)};
inline constexpr int kAudioTypeCount = static_cast<int>(kAudioTypeNames.size());
static_assert(platform::RunsFromZero({TARNVALE_AUDIO_TYPES(PLATFORM_ENUM_VALUE)}));

// "Click" for AudioType::Click. Throws platform::ProgrammingError for a value
// outside 0 … 29.
std::string_view AudioTypeName(AudioType type);

// Every id, in value order.
std::array<AudioType, kAudioTypeCount> AllAudioTypes();

}  // namespace game
