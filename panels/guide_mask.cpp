/*
 * Draws a frame between the mask's outer rect and the target's bounds, leaving the hole undrawn.
 * Update compares bounds and size with the last drawn values and rebuilds the mesh only on a
 * change. Touches are tested against the target node itself, not the drawn corners.
 */
#include "panels/guide_mask.h"

#include <vector>

#include "platform/runtime/node.h"
#include "platform/ui/rect_geometry.h"

namespace game {

void GuideMask::Awake() { Redraw(); }

platform::Node* GuideMask::ShownTarget() const {
  platform::Node* target = TargetItem.Get();
  return target && target->ActiveInHierarchy() ? target : nullptr;
}

void GuideMask::Update() {
  // With no shown target both corners stay at the origin, so the hole shrinks to nothing.
  platform::Vec2 min{0, 0};
  platform::Vec2 max{0, 0};
  if (platform::Node* target = ShownTarget()) {
    platform::LocalRect bounds = platform::BoundsIn(*target, *GetNode());
    min = bounds.min;
    max = bounds.max;
  }
  // The size counts too: a mask made before its parents were laid out has
  // nothing to cover yet.
  const platform::Vec2 size = platform::LocalRectOf(*GetNode()).Size();
  if (min == targetMin && max == targetMax && size == drawnSize_) return;
  targetMin = min;
  targetMax = max;
  Redraw();
}

void GuideMask::Redraw() {
  const platform::Vec2 size = platform::LocalRectOf(*GetNode()).Size();
  drawnSize_ = size;
  // Half sizes place the outer corners, which presumes a rect centred on its local origin.
  const float w = size.x / 2;
  const float h = size.y / 2;
  // White vertices: the graphic's colour tints them into the mask's colour.
  const platform::Color white{1, 1, 1, 1};
  std::vector<platform::ShapeVertex> corners = {
      {{-w, h}, white},
      {{w, h}, white},
      {{targetMin.x, targetMax.y}, white},
      {{targetMax.x, targetMax.y}, white},
      {{targetMin.x, targetMin.y}, white},
      {{targetMax.x, targetMin.y}, white},
      {{-w, -h}, white},
      {{w, -h}, white},
  };
  // Two triangles per side, in the order top, right, bottom, left; none spans the hole corners 2,
  // 3, 5 and 4.
  SetMesh(std::move(corners), {2, 1, 0, 2, 3, 1, 3, 7, 1, 3, 5, 7, 5, 6, 7, 5, 6, 4, 4, 6, 0, 4, 2, 0});
}

bool GuideMask::IsTouchValid(platform::Vec2 world_position) {
  platform::Node* target = ShownTarget();
  if (!target || !IsRaycast) return true;
  return !target->ContainsWorldPoint(world_position);
}

}  // namespace game
