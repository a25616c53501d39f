#pragma once
// The shared part of the interactive widgets: the interactable switch and an
// optional colour tint of a target graphic by state (pointer over it, pressed,
// not interactable).
//
// In the normal state the graphic keeps its own colour. On leaving it the
// colour is remembered and shown multiplied by the state's tint; back in the
// normal state the remembered colour is put back.

#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_events.h"

namespace platform {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class State { Normal, Highlighted, Pressed, Disabled };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  Ref<Graphic> targetGraphic;
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  // Interactable and live.
  bool IsInteractable() const { return interactable && IsActiveAndEnabled(); }
  void SetInteractable(bool value);
  State CurrentState() const;
  bool IsPressed() const { return pressed_; }

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnPointerEnter(PointerEventData& event) override;
  void OnPointerExit(PointerEventData& event) override;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void ApplyTint();

 private:
  bool pressed_ = false;
  bool hovered_ = false;
  bool tinted_ = false;
  Ref<Graphic> tinted_graphic_;
  Color own_color_;

 public:
  // The layout fields every widget has; a widget's list starts with them.
  static constexpr auto Fields() {
    return FieldList(FieldOf("interactable", &Selectable::interactable), FieldOf("transition", &Selectable::transition),
                     FieldOf("targetGraphic", &Selectable::targetGraphic),
                     FieldOf("highlightedColor", &Selectable::highlightedColor),
                     FieldOf("pressedColor", &Selectable::pressedColor),
                     FieldOf("disabledColor", &Selectable::disabledColor));
  }
};

}  // namespace platform
