/*
 * Maps sound ids to names and lists them, relying on values that run from 0 without gaps.
 */
#include "core/audio_type.h"

#include <string>

#include "platform/runtime/failure.h"

namespace game {

std::string_view AudioTypeName(AudioType type) {
  const int value = static_cast<int>(type);
  // A cast from int can yield a value with no enumerator, so the range is checked before indexing.
  if (value < 0 || value >= kAudioTypeCount) {
    throw platform::ProgrammingError("AudioType " + std::to_string(value) + " is not a sound id");
  }
  return kAudioTypeNames[static_cast<size_t>(value)];
}

std::array<AudioType, kAudioTypeCount> AllAudioTypes() {
  std::array<AudioType, kAudioTypeCount> all{};
  for (int value = 0; value < kAudioTypeCount; ++value) all[static_cast<size_t>(value)] = static_cast<AudioType>(value);
  return all;
}

}  // namespace game
