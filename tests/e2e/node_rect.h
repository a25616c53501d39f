#pragma once
// A node's rectangle in the layout, for checking its pixels on a screenshot.

#include <algorithm>

#include "platform/render/draw_list.h"
#include "platform/runtime/node.h"
#include "platform/ui/rect_geometry.h"

namespace e2e {

// The node's rect in the world, shrunk by `inset` on every side.
inline platform::ClipRect RectOf(const platform::Node& node, float inset = 0) {
  const auto corners = platform::WorldCornersOf(node);
  platform::Vec2 min = corners[0];
  platform::Vec2 max = corners[0];
  for (const platform::Vec2& corner : corners) {
    min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
    max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
  }
  return {{min.x + inset, min.y + inset}, {max.x - inset, max.y - inset}};
}

}  // namespace e2e
