#pragma once
// Keeps its object (the top of its tree) across screen changes from its first frame on.

#include "platform/runtime/component.h"

namespace game {

class DontDestroy : public platform::Component {
 public:
  void Start() override;
};

}  // namespace game
