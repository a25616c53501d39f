#pragma once
// A component that may refuse a touch at some points of its element, so the
// touch reaches whatever lies below (a dim layer with a hole over a target).
// The event system asks every live filter on the hit element and on its
// ancestors; one refusal is enough.

#include "platform/runtime/math.h"

namespace platform {

class ITouchFilter {
 public:
  virtual ~ITouchFilter() = default;
  // `world_position` in reference-layout coordinates.
  virtual bool IsTouchValid(Vec2 world_position) = 0;
};

}  // namespace platform
