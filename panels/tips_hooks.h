#pragma once
// Where the tips reach the audio player and the rewarded-video dispatcher:
// the game connects them to ComAudio (AudioType.Error) and
// AdManager.ShowVideo. One set per runtime.

#include "platform/runtime/seam.h"

namespace game {

struct TipsHooks {
  // Plays the error sound. Unconnected: silence.
  platform::Seam<void()> playErrorSound{"tips.playErrorSound"};
  // Asks for a rewarded video with this reward id. Unconnected: a log line.
  platform::Seam<void(int rvID)> showVideo{"tips.showVideo", LogVideoRequest};

  // The hooks of the current runtime.
  static TipsHooks& Current();

 private:
  static void LogVideoRequest(int rvID);
};

}  // namespace game
