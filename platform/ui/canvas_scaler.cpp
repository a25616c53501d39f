/*
 * Mixes the width and height scales as base-2 logarithms, giving 1 if any side is not positive.
 */
#include "platform/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace platform {

float CanvasScaler::ScaleFactor(Vec2 screen) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  const float by_width = std::log2(screen.x / referenceResolution.x);
  const float by_height = std::log2(screen.y / referenceResolution.y);
  // Width scale 2 and height scale 0.5 have logs 1 and -1, so match 0.5 gives 1.
  return std::exp2(by_width + (by_height - by_width) * match);
}

}  // namespace platform
