#pragma once
// The loading spinner: turns its object by 2 degrees every frame.

#include "platform/runtime/component.h"

namespace game {

inline constexpr float kLoadingRotateDegreesPerFrame = 2;

class LoadingRotate : public platform::Component {
 public:
  void Update() override;
};

}  // namespace game
