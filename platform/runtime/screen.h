#pragma once
// The size of the screen the game is shown on, in points: the window's size
// as the window reports it, or the reference layout's size without a window.

#include "platform/runtime/math.h"

namespace platform {

class Screen {
 public:
  static Vec2 Size();
  static void SetSize(Vec2 size);
};

}  // namespace platform
