#pragma once
// The start-up screen's switch: when it starts, the loading screen opens on
// top of the start-up screen and will load the game screen "demo".

#include "platform/runtime/component.h"

namespace game {

inline constexpr const char* kLoadingScreen = "LoadingScene";
inline constexpr const char* kGameScreen = "demo";

class SwitchScene : public platform::Component {
 public:
  void Start() override;
};

}  // namespace game
