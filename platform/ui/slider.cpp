/*
 * Maps a pointer position to a value and the value to the anchors of a fill and a handle. A press
 * or drag becomes a fraction of the drag area, then a value, and Set clamps it, updates the
 * visuals and notifies listeners on a change. Direction is reduced to an axis and a reversed flag,
 * so the same arithmetic serves all four directions.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/rect_geometry.h"

namespace platform {
namespace {

float& Along(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

int Slider::Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }

bool Slider::Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

float Slider::ClampValue(float value) const {
  // minValue may be the larger one, while std::clamp needs its bounds in order.
  const float low = std::min(minValue, maxValue);
  const float high = std::max(minValue, maxValue);
  value = std::clamp(value, low, high);
  if (wholeNumbers) value = std::round(value);
  return value;
}

float Slider::NormalizedValue() const {
  // An empty range would divide by zero below.
  if (minValue == maxValue) return 0;
  // Works for a falling range too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
  SetValue(minValue + (maxValue - minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::Set(float value, bool notify) {
  const float clamped = ClampValue(value);
  if (clamped == value_) {
    // The range or direction may have changed under the same value, so the visuals are refreshed
    // without a notification.
    UpdateVisuals();
    return;
  }
  value_ = clamped;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  const int axis = Axis();
  const float fraction = NormalizedValue();
  if (Node* fill = fillRect.Get()) {
    Vec2 low{0, 0};
    Vec2 high{1, 1};
    if (Reversed()) {
      // Reversed, the fill grows from the far end: a fraction of 0.3 spans 0.7 to 1.
      Along(low, axis) = 1 - fraction;
    } else {
      Along(high, axis) = fraction;
    }
    fill->rect.anchorMin = low;
    fill->rect.anchorMax = high;
  }
  if (Node* handle = handleRect.Get()) {
    Vec2 low{0, 0};
    Vec2 high{1, 1};
    const float at = Reversed() ? 1 - fraction : fraction;
    // Equal anchors pin the handle to one point along the axis, while across it the anchors still
    // span the parent.
    Along(low, axis) = at;
    Along(high, axis) = at;
    handle->rect.anchorMin = low;
    handle->rect.anchorMax = high;
  }
}

Node* Slider::DragArea() const {
  if (Node* handle = handleRect.Get(); handle && handle->Parent()) return handle->Parent();
  if (Node* fill = fillRect.Get(); fill && fill->Parent()) return fill->Parent();
  return GetNode();
}

void Slider::SetFromPointer(Vec2 world_position) {
  Node* area = DragArea();
  const LocalRect rect = LocalRectOf(*area);
  const int axis = Axis();
  const float length = Along(rect.Size(), axis);
  // An area without length gives no fraction, so the value stays.
  if (length <= 0) return;
  const float local = Along(area->WorldToLocalPoint(world_position), axis) - press_offset_;
  // In an area from -100 to 100, a pointer at 45 with a press offset of 5 gives 40, then 140 / 200
  // = 0.7, or 0.3 when reversed.
  float fraction = std::clamp((local - Along(rect.min, axis)) / length, 0.0f, 1.0f);
  if (Reversed()) fraction = 1 - fraction;
  SetNormalizedValue(fraction);
}

void Slider::OnPointerDown(PointerEventData& event) {
  Selectable::OnPointerDown(event);
  if (!IsInteractable()) return;
  // Clears the offset of an earlier handle press, which would otherwise shift this one.
  press_offset_ = 0;
  // A press on the handle keeps the handle where it is under the finger.
  Node* handle = handleRect.Get();
  if (handle && handle->ActiveInHierarchy() && handle->ContainsWorldPoint(event.position)) {
    Node* area = DragArea();
    const int axis = Axis();
    // SetFromPointer subtracts this offset during the drag, so the handle does not jump to centre
    // itself under the pointer.
    press_offset_ = Along(area->WorldToLocalPoint(event.position), axis) -
                    Along(area->WorldToLocalPoint(WorldCenterOf(*handle)), axis);
    return;
  }
  SetFromPointer(event.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& event) { event.use_drag_threshold = false; }

void Slider::OnDrag(PointerEventData& event) {
  if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Fields exposes value_ directly, past Set, so the range and rounding are applied here, without
  // notifying listeners.
  value_ = ClampValue(value_);
  UpdateVisuals();
}

}  // namespace platform
