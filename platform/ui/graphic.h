#pragma once
// Something drawn in a node's rect with a tint colour: the base of Image and
// Text and of drawn shapes. The pointer event system hits graphics whose
// raycast_target is set.

#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/math.h"

namespace platform {

class DrawContext;

class Graphic : public Component {
 public:
  Color color;
  bool raycast_target = true;

  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  // Adds what this graphic shows to the frame's draw list (draw_context.h).
  // A bare Graphic shows nothing: it only takes touches.
  virtual void Draw(DrawContext& /*context*/) const {}
  DrawPart DrawRole() const final { return DrawPart::Graphic; }

  // The layout fields every graphic has; a subclass's list starts with them.
  static constexpr auto Fields() {
    return FieldList(FieldOf("color", &Graphic::color), FieldOf("raycast_target", &Graphic::raycast_target));
  }
};

}  // namespace platform
