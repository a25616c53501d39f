#pragma once
// Where the tips reach the audio player and the rewarded-video dispatcher.
// Neither is part of this build yet: the game points these at ComAudio
// (AudioType.Error) and AdManager.ShowVideo once they exist. One set per
// runtime.

#include <functional>

namespace game {

struct TipsHooks {
  // Plays the error sound. Default: silence.
  std::function<void()> playErrorSound = [] {};
  // Asks for a rewarded video with this reward id. Default: a log line.
  std::function<void(int rvID)> showVideo;

  TipsHooks();

  // The hooks of the current runtime.
  static TipsHooks& Current();
};

}  // namespace game
