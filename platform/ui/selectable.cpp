/*
 * Keeps pressed and hovered flags from pointer events and shows the resulting state as a tint on a
 * graphic. The handlers set a flag and call ApplyTint, which brings the graphic in line with the
 * current state. The flag tinted_ ties it together: while it is set, own_color_ holds the untinted
 * colour of tinted_graphic_.
 */
#include "platform/ui/selectable.h"

namespace platform {
namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void Selectable::SetInteractable(bool value) {
  if (interactable == value) return;
  interactable = value;
  ApplyTint();
}

Selectable::State Selectable::CurrentState() const {
  // The order is the priority: disabled hides a press, and a press hides hovering.
  if (!interactable) return State::Disabled;
  if (pressed_) return State::Pressed;
  if (hovered_) return State::Highlighted;
  return State::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
  pressed_ = true;
  ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  hovered_ = true;
  ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
  hovered_ = false;
  ApplyTint();
}

void Selectable::OnEnable() { ApplyTint(); }

void Selectable::OnDisable() {
  pressed_ = false;
  hovered_ = false;
  // A hidden widget shows its own colours when it comes back.
  if (tinted_) {
    if (Graphic* graphic = tinted_graphic_.Get()) graphic->color = own_color_;
    tinted_ = false;
  }
}

void Selectable::ApplyTint() {
  const State state = IsActiveAndEnabled() ? CurrentState() : State::Normal;
  Graphic* graphic = transition == Transition::ColorTint ? targetGraphic.Get() : nullptr;
  // When the target or the transition has changed, the graphic tinted before gets its colour back
  // first.
  if (tinted_ && tinted_graphic_.Get() != graphic) {
    if (Graphic* previous = tinted_graphic_.Get()) previous->color = own_color_;
    tinted_ = false;
  }
  if (!graphic) return;
  if (state == State::Normal) {
    if (tinted_) graphic->color = own_color_;
    tinted_ = false;
    return;
  }
  // Saved only on leaving the normal state. Going from highlighted to pressed multiplies the same
  // saved colour, so tints do not pile up: 0.5 becomes 0.39, whatever came before.
  if (!tinted_) {
    own_color_ = graphic->color;
    tinted_graphic_ = graphic;
    tinted_ = true;
  }
  const Color tint = state == State::Pressed       ? pressedColor
                     : state == State::Highlighted ? highlightedColor
                                                   : disabledColor;
  graphic->color = Multiply(own_color_, tint);
}

}  // namespace platform
