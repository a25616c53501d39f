#pragma once
// The reference layout (720 x 1280, y up) fitted into a window of any size:
// scaled uniformly to the largest size that fits, centred, with bars on the
// two sides that are left over. Window coordinates have their origin at the
// top left and y down, in whatever unit the window size is given in (points
// for pointer input, pixels for drawing).

#include "platform/runtime/math.h"

namespace platform {

struct Letterbox {
  float scale = 1;  // window units per reference unit
  Vec2 offset;      // window position of the layout's top-left corner
  Vec2 window_size;

  static Letterbox Fit(Vec2 window_size);

  Vec2 ToWindow(Vec2 reference) const;
  Vec2 ToReference(Vec2 window) const;
  // The size of the layout's area in the window (its top-left corner is `offset`).
  Vec2 LayoutSize() const;
};

}  // namespace platform
