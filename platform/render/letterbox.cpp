#include "platform/render/letterbox.h"

#include <algorithm>

#include "platform/runtime/rect_transform.h"

namespace platform {

Letterbox Letterbox::Fit(Vec2 window_size) {
  Letterbox fit;
  fit.window_size = window_size;
  if (window_size.x <= 0 || window_size.y <= 0) {
    // A collapsed window shows nothing; a zero scale would make every
    // mapping back to the layout divide by zero.
    fit.scale = 1;
    return fit;
  }
  fit.scale = std::min(window_size.x / kReferenceWidth, window_size.y / kReferenceHeight);
  fit.offset = (window_size - fit.LayoutSize()) * 0.5f;
  return fit;
}

Vec2 Letterbox::LayoutSize() const { return Vec2{kReferenceWidth, kReferenceHeight} * scale; }

Vec2 Letterbox::ToWindow(Vec2 reference) const {
  return {offset.x + reference.x * scale, offset.y + (kReferenceHeight - reference.y) * scale};
}

Vec2 Letterbox::ToReference(Vec2 window) const {
  return {(window.x - offset.x) / scale, kReferenceHeight - (window.y - offset.y) / scale};
}

}  // namespace platform
