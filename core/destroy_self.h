#pragma once
// Destroys its object 3 seconds after its first frame (one-off effects).

#include "platform/runtime/component.h"

namespace game {

inline constexpr float kDestroySelfSeconds = 3;

class DestroySelf : public platform::Component {
 public:
  void Start() override;
};

}  // namespace game
