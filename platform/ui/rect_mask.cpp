/*
 * Turns a node's rect into a layout-space clip box and tests points against the boxes met on the
 * way up the parent chain.
 */
#include "platform/ui/rect_mask.h"

#include "platform/runtime/node.h"

namespace platform {

ClipRect RectMask::WorldRect() const {
  const Node* node = GetNode();
  if (!node) return {};
  const Vec2 size = node->Size();
  return TransformedBounds(node->LocalToWorld(), Vec2{} - node->rect.pivot * size, size);
}

bool IsVisibleThroughMasks(const Node& node, Vec2 world) {
  // The first live mask that excludes the point ends the walk.
  for (const Node* each = &node; each; each = each->Parent()) {
    for (const auto& component : each->Components()) {
      const auto* mask = dynamic_cast<const RectMask*>(component.get());
      if (mask && mask->IsActiveAndEnabled() && !mask->WorldRect().Contains(world)) return false;
    }
  }
  return true;
}

}  // namespace platform
