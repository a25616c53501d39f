#pragma once
// A value between minValue and maxValue (0 … 1 unless set otherwise), shown
// by a fill rect (its anchors span the filled part of its parent) and a
// handle rect (anchored at the value). Pressing or dragging inside the
// handle's area (the handle's parent, else the fill's parent, else the slider
// itself) sets the value from the pointer while the slider is interactable.

#include "platform/runtime/field_list.h"
#include "platform/ui/selectable.h"
#include "platform/ui/signal.h"

namespace platform {

class ComponentRegistry;

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  Ref<Node> fillRect;
  Ref<Node> handleRect;

  static constexpr auto Fields() {
    return FieldList(Selectable::Fields(), FieldOf("minValue", &Slider::minValue),
                     FieldOf("maxValue", &Slider::maxValue), FieldOf("wholeNumbers", &Slider::wholeNumbers),
                     FieldOf("value", &Slider::value_), FieldOf("direction", &Slider::direction),
                     FieldOf("fillRect", &Slider::fillRect), FieldOf("handleRect", &Slider::handleRect));
  }

  // Called with the new value whenever it changes.
  Signal<float> onValueChanged;

  float Value() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // The value as a fraction of the range, 0 … 1.
  float NormalizedValue() const;
  void SetNormalizedValue(float fraction);

  void OnPointerDown(PointerEventData& event) override;
  void OnInitializePotentialDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEnable() override;

 private:
  friend void RegisterUiWidgetComponents(ComponentRegistry& registry);

  void Set(float value, bool notify);
  float ClampValue(float value) const;
  void UpdateVisuals();
  void SetFromPointer(Vec2 world_position);
  Node* DragArea() const;
  int Axis() const;
  bool Reversed() const;

  float value_ = 0;
  float press_offset_ = 0;  // from the handle's centre, along the axis, when pressed on the handle
};

}  // namespace platform
