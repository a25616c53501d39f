#pragma once
// The rect of a screen object: anchors in its parent's rect, a pivot, an
// anchored position and a size delta, plus local scale and rotation.
// Coordinates follow the reference layout: 720 x 1280, origin at the bottom
// left, y up; a top-level object's parent rect is the whole layout.

#include "platform/runtime/math.h"

namespace platform {

inline constexpr float kReferenceWidth = 720;
inline constexpr float kReferenceHeight = 1280;

struct RectTransform {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
  Vec2 localScale{1, 1};
  float localRotation = 0;  // degrees, counter-clockwise

  // Size of the rect inside a parent of the given size.
  Vec2 SizeIn(Vec2 parent_size) const { return sizeDelta + (anchorMax - anchorMin) * parent_size; }

  // Where the pivot sits in the parent's local space (origin at the parent's pivot).
  Vec2 LocalPositionIn(Vec2 parent_size, Vec2 parent_pivot) const {
    const Vec2 parent_min = Vec2{} - parent_pivot * parent_size;
    const Vec2 anchor_point = parent_min + Lerp(anchorMin, anchorMax, pivot) * parent_size;
    return anchor_point + anchoredPosition;
  }

  // Sets anchoredPosition so the pivot lands on a point of the parent's local space.
  void SetLocalPositionIn(Vec2 local, Vec2 parent_size, Vec2 parent_pivot) {
    anchoredPosition = {0, 0};
    anchoredPosition = local - LocalPositionIn(parent_size, parent_pivot);
  }
};

}  // namespace platform
