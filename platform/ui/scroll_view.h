#pragma once
// A scroll view: dragging moves `content` inside `viewport` (the view's own
// element unless set) along the enabled axes. Released, the content glides on
// and slows down (inertia, decelerationRate is the share of speed left after
// one second); past an edge it springs back (Elastic), cannot go (Clamped) or
// stays (Unrestricted). The viewport clips its children: the view gives it a
// RectMask when it has none.
//
// Positions are measured in the viewport's local space. The normalised
// position runs from 0 (left, bottom) to 1 (right, top) over the part of the
// content that does not fit.
//
// Nested views: a view derived from this one can hand a drag it does not
// take to the views around it with ExecuteOnAncestors (pointer_events.h).

#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_geometry.h"
#include "platform/ui/signal.h"

namespace platform {

class ComponentRegistry;

class ScrollView : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<Node> content;
  Ref<Node> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds to spring back, roughly
  bool inertia = true;
  float decelerationRate = 0.135f;

  static constexpr auto Fields() {
    return platform::FieldList(
        platform::FieldOf("content", &ScrollView::content), platform::FieldOf("viewport", &ScrollView::viewport),
        platform::FieldOf("horizontal", &ScrollView::horizontal), platform::FieldOf("vertical", &ScrollView::vertical),
        platform::FieldOf("movementType", &ScrollView::movementType),
        platform::FieldOf("elasticity", &ScrollView::elasticity), platform::FieldOf("inertia", &ScrollView::inertia),
        platform::FieldOf("decelerationRate", &ScrollView::decelerationRate));
  }

  // Called with the normalised position whenever the content moved.
  Signal<Vec2> onValueChanged;

  Node* Viewport() const;
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(value, 0); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(value, 1); }

  // Speed of the content in viewport units per second.
  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {}; }
  bool IsDragging() const { return dragging_; }

  // Where the content's pivot is, in the viewport's local space.
  Vec2 ContentPosition() const;
  void SetContentPosition(Vec2 position);

  void OnInitializePotentialDrag(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;

  void Awake() override;
  void OnDisable() override;
  void Update() override;

 private:
  friend void RegisterUiWidgetComponents(ComponentRegistry& registry);

  struct Bounds {
    LocalRect view;
    LocalRect content;
  };
  Bounds CurrentBounds() const;
  // How far the content, moved by `delta`, would have to move back to fit.
  Vec2 OffsetToFit(const Bounds& bounds, Vec2 delta) const;
  void SetNormalizedAxis(float value, int axis);
  // Moves the content along the enabled axes only.
  void MoveContentTo(Vec2 position);
  Vec2 PointerInViewport(Vec2 world_position) const;

  bool dragging_ = false;
  Vec2 velocity_;
  Vec2 pointer_start_;
  Vec2 content_start_;
  bool has_previous_ = false;
  Vec2 previous_position_;
  LocalRect previous_view_;
  LocalRect previous_content_;
};

}  // namespace platform
