#pragma once
// Clips what its node's descendants draw to the node's rect (to the rect's
// axis-aligned bounds in the layout when it is rotated). The viewport of a
// scroll view carries one; masks inside masks clip to their intersection.

#include "platform/render/draw_list.h"
#include "platform/runtime/component.h"

namespace platform {

class RectMask : public Component {
 public:
  // The clipping rect in layout coordinates.
  ClipRect WorldRect() const;
  DrawPart DrawRole() const final { return DrawPart::Mask; }
};

// Whether a layout point is inside every live RectMask above `node` (its own
// included): clipped-away parts of a scroll view's content take no touches.
bool IsVisibleThroughMasks(const Node& node, Vec2 world);

}  // namespace platform
