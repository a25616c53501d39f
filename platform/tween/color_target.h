#pragma once
// Something with a colour that tweens can fade: pictures and texts implement
// it. The tween needs the implementing screen object too (to notice when it
// is destroyed), so implementers are Objects as well.

#include "platform/runtime/math.h"

namespace platform {

class ColorTarget {
 public:
  virtual ~ColorTarget() = default;
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color color) = 0;
};

}  // namespace platform
