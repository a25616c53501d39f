/*
 * Builds a node's rect from its size and pivot and carries it between spaces. The local rect feeds
 * the world centre and corners, and those corners, taken through another node's inverse transform,
 * give the box in that node's space.
 */
#include "platform/ui/rect_geometry.h"

#include <algorithm>

namespace platform {

LocalRect LocalRectOf(const Node& node) {
  const Vec2 size = node.Size();
  // The pivot is the origin: a 100 by 40 node with pivot (0.5, 1) spans (-50, -40) to (50, 0).
  const Vec2 min = Vec2{} - node.rect.pivot * size;
  return {min, min + size};
}

Vec2 WorldCenterOf(const Node& node) { return node.LocalToWorld().Apply(LocalRectOf(node).Center()); }

std::array<Vec2, 4> WorldCornersOf(const Node& node) {
  const LocalRect rect = LocalRectOf(node);
  const Affine to_world = node.LocalToWorld();
  return {to_world.Apply(rect.min), to_world.Apply({rect.min.x, rect.max.y}), to_world.Apply(rect.max),
          to_world.Apply({rect.max.x, rect.min.y})};
}

LocalRect BoundsIn(const Node& node, const Node& space) {
  const Affine to_space = space.LocalToWorld().Inverse();
  LocalRect bounds;
  bool first = true;
  for (const Vec2 corner : WorldCornersOf(node)) {
    const Vec2 point = to_space.Apply(corner);
    // Seeding the box with the first corner keeps the origin out of it when the rect lies
    // elsewhere.
    if (first) {
      bounds = {point, point};
      first = false;
      continue;
    }
    bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
    bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
  }
  return bounds;
}

}  // namespace platform
