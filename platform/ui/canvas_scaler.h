#pragma once
// The interface's screen scaler: how much the reference layout is scaled on
// a screen of another size, fitted by its width (match 0), by its height
// (match 1) or in between (the two scales mixed in log space). On a screen of
// the reference shape every match gives the same scale. The window shows the
// layout letterboxed (letterbox.h), which is the whole-layout fit.

#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/math.h"
#include "platform/runtime/rect_transform.h"

namespace platform {

class CanvasScaler : public Component {
 public:
  Vec2 referenceResolution{kReferenceWidth, kReferenceHeight};
  float matchWidthOrHeight = 0;  // 0 … 1

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("referenceResolution", &CanvasScaler::referenceResolution),
                               platform::FieldOf("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight));
  }

  // Screen units per layout unit on a screen of `screen` points.
  float ScaleFactor(Vec2 screen) const;
};

}  // namespace platform
