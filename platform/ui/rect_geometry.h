#pragma once
// Where a node's rect lies: in its own local space (origin at its pivot) and
// in the world (reference-layout coordinates).

#include <array>

#include "platform/runtime/node.h"

namespace platform {

struct LocalRect {
  Vec2 min;
  Vec2 max;
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
};

// The node's rect in its own local space.
LocalRect LocalRectOf(const Node& node);
// The centre of the rect in the world (the pivot need not be the centre).
Vec2 WorldCenterOf(const Node& node);
// Corners in the world: bottom left, top left, top right, bottom right.
std::array<Vec2, 4> WorldCornersOf(const Node& node);
// The axis-aligned box around `node`'s rect, in `space`'s local space.
LocalRect BoundsIn(const Node& node, const Node& space);

}  // namespace platform
