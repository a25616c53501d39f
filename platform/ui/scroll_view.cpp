/*
 * Moves a content node inside a viewport, by drag or by a glide advanced in Update. The position
 * is read from the nodes' transforms when needed, and both paths work out a wanted position, ask
 * OffsetToFit how far it misses the edges, correct it and apply it through MoveContentTo.
 * OnBeginDrag records the start points that OnDrag measures from. While a drag lasts, Update
 * estimates the speed from the real movement, so a release has something to glide with, and it
 * also tells the listeners about changes.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/time.h"
#include "platform/ui/rect_mask.h"

namespace platform {
namespace {

constexpr float kFitTolerance = 0.001f;
// Below this speed (units per second) a gliding content stops.
constexpr float kStopSpeed = 1;

float& Along(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far the content follows a drag past the edge: less and less the
// further it is pulled.
float RubberDelta(float over_stretching, float view_size) {
  // Without a view size there is nothing to scale by, and the division below would fail.
  if (view_size <= 0) return 0;
  // Levels off towards view_size: with a view of 100, an overshoot of 100 gives about 35.5 and one
  // of 200 about 52.4.
  const float magnitude = (1 - 1 / (std::fabs(over_stretching) * 0.55f / view_size + 1)) * view_size;
  return over_stretching < 0 ? -magnitude : magnitude;
}

// A critically damped spring towards `target` that never overshoots it.
float SmoothDamp(float current, float target, float& velocity, float smooth_time, float dt) {
  // The lower bound keeps omega finite when the smoothing time is zero.
  smooth_time = std::max(0.0001f, smooth_time);
  const float omega = 2 / smooth_time;
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // The two sides agree when the step has crossed the target, both true from below and both false
  // from above. The result is then pinned to the target and the speed dropped.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = 0;
  }
  return output;
}

bool SameRect(const LocalRect& a, const LocalRect& b) { return a.min == b.min && a.max == b.max; }

}  // namespace

Node* ScrollView::Viewport() const {
  Node* view = viewport.Get();
  return view ? view : GetNode();
}

void ScrollView::Awake() {
  Node* view = Viewport();
  if (view && !view->GetComponent<RectMask>()) view->AddComponent<RectMask>();
}

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = {};
  // The next Update takes a fresh baseline, so moves made while disabled do not count as a change.
  has_previous_ = false;
}

Vec2 ScrollView::ContentPosition() const {
  Node* moved = content.Get();
  Node* view = Viewport();
  if (!moved || !view) return {};
  return view->WorldToLocalPoint(moved->WorldPosition());
}

void ScrollView::SetContentPosition(Vec2 position) {
  Node* moved = content.Get();
  Node* view = Viewport();
  if (!moved || !view) return;
  moved->SetWorldPosition(view->LocalToWorld().Apply(position));
}

void ScrollView::MoveContentTo(Vec2 position) {
  const Vec2 current = ContentPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  // Skipping an unchanged position avoids a needless transform write.
  if (!(position == current)) SetContentPosition(position);
}

Vec2 ScrollView::PointerInViewport(Vec2 world_position) const { return Viewport()->WorldToLocalPoint(world_position); }

ScrollView::Bounds ScrollView::CurrentBounds() const {
  Node* view = Viewport();
  Node* moved = content.Get();
  Bounds bounds;
  if (!view) return bounds;
  bounds.view = LocalRectOf(*view);
  if (!moved) {
    // With no content the two rects are equal, so OffsetToFit finds nothing to correct.
    bounds.content = bounds.view;
    return bounds;
  }
  const LocalRect raw = BoundsIn(*moved, *view);
  Vec2 size = raw.Size();
  Vec2 center = raw.Center();
  // Content smaller than the view counts as view-sized, kept where its pivot
  // holds it (a list pivoted at its top stays at the top).
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = Along(bounds.view.Size(), axis) - Along(size, axis);
    if (excess > 0) {
      // Shifts the centre so that growing the box keeps the edge at the pivot. With a view height
      // of 100, a content height of 60 and pivot y 1, the excess is 40: the centre drops by 20,
      // the half height grows from 30 to 50, and the top stays put.
      Along(center, axis) -= excess * (Along(moved->rect.pivot, axis) - 0.5f);
      Along(size, axis) = Along(bounds.view.Size(), axis);
    }
  }
  bounds.content = {center - size * 0.5f, center + size * 0.5f};
  return bounds;
}

Vec2 ScrollView::OffsetToFit(const Bounds& bounds, Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    const float min = Along(bounds.content.min, axis) + Along(delta, axis);
    const float max = Along(bounds.content.max, axis) + Along(delta, axis);
    const float min_offset = Along(bounds.view.min, axis) - min;
    const float max_offset = Along(bounds.view.max, axis) - max;
    // A negative min_offset is a gap at the low edge. For a view of 0 to 100, content at 10 to 210
    // gives -10, and content at -120 to 80 gives 20 from the high edge. One branch is enough
    // because CurrentBounds makes the content at least view-sized, so both edges cannot have gaps.
    // The tolerance absorbs rounding.
    if (min_offset < -kFitTolerance) {
      Along(offset, axis) = min_offset;
    } else if (max_offset > kFitTolerance) {
      Along(offset, axis) = max_offset;
    }
  }
  return offset;
}

Vec2 ScrollView::NormalizedPosition() const {
  const Bounds bounds = CurrentBounds();
  Vec2 result;
  for (int axis = 0; axis < 2; ++axis) {
    const float content_size = Along(bounds.content.Size(), axis);
    const float view_size = Along(bounds.view.Size(), axis);
    const float view_min = Along(bounds.view.min, axis);
    const float content_min = Along(bounds.content.min, axis);
    // Nothing is hidden here, so there is no range to divide by and the result is just one end or
    // the other.
    if (content_size - view_size <= kFitTolerance) {
      Along(result, axis) = view_min > content_min ? 1.0f : 0.0f;
    } else {
      // With content of 300 in a view of 100, a content edge 50 below the view's gives 50 / 200 =
      // 0.25.
      Along(result, axis) = (view_min - content_min) / (content_size - view_size);
    }
  }
  return result;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  SetNormalizedAxis(position.x, 0);
  SetNormalizedAxis(position.y, 1);
}

// The inverse of NormalizedPosition. It goes past MoveContentTo, so it also moves an axis that is
// switched off for dragging, and value is not clamped: 1.2 puts scrollable content beyond its
// edge.
void ScrollView::SetNormalizedAxis(float value, int axis) {
  if (!content.Get() || !Viewport()) return;
  const Bounds bounds = CurrentBounds();
  const float hidden = Along(bounds.content.Size(), axis) - Along(bounds.view.Size(), axis);
  const float wanted_min = Along(bounds.view.min, axis) - value * hidden;
  const float shift = wanted_min - Along(bounds.content.min, axis);
  // For a shift this small the content and its speed are both left as they are.
  if (std::fabs(shift) <= 0.01f) return;
  Vec2 position = ContentPosition();
  Along(position, axis) += shift;
  SetContentPosition(position);
  Along(velocity_, axis) = 0;
}

// Ends the glide of an earlier release before a new drag begins.
void ScrollView::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollView::OnBeginDrag(PointerEventData& event) {
  if (!IsActiveAndEnabled() || !content.Get()) return;
  pointer_start_ = PointerInViewport(event.position);
  content_start_ = ContentPosition();
  dragging_ = true;
}

void ScrollView::OnDrag(PointerEventData& event) {
  if (!dragging_ || !IsActiveAndEnabled() || !content.Get()) return;
  // Measured from the start of the drag, not from the last event, so edge corrections do not add
  // up over the drag.
  const Vec2 pointer_delta = PointerInViewport(event.position) - pointer_start_;
  Vec2 position = content_start_ + pointer_delta;
  const Bounds bounds = CurrentBounds();
  // The bounds describe the content where it is now, so the delta is taken from the current
  // position, not from content_start_.
  const Vec2 offset = OffsetToFit(bounds, position - ContentPosition());
  position = position + offset;
  if (movementType == MovementType::Elastic) {
    for (int axis = 0; axis < 2; ++axis) {
      if (Along(offset, axis) != 0) {
        // The position already sits at the edge, and this lets part of the overshoot back in.
        // Pulled 50 past the low edge of a 100 view, the offset is -50, RubberDelta gives about
        // -21.6, and the content rests 21.6 past the edge.
        Along(position, axis) -= RubberDelta(Along(offset, axis), Along(bounds.view.Size(), axis));
      }
    }
  }
  MoveContentTo(position);
}

void ScrollView::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollView::Update() {
  if (!content.Get()) return;
  const float dt = Time::UnscaledDeltaTime();
  if (!has_previous_) {
    previous_position_ = ContentPosition();
    const Bounds bounds = CurrentBounds();
    previous_view_ = bounds.view;
    previous_content_ = bounds.content;
    has_previous_ = true;
  }
  const Bounds bounds = CurrentBounds();
  const Vec2 offset = OffsetToFit(bounds, {});
  // An offset alone is enough to start the spring, even at zero speed. The dt test keeps a
  // zero-length frame out of the motion.
  const bool gliding = dt > 0 && !dragging_ && (!(offset == Vec2{}) || !(velocity_ == Vec2{}));
  if (gliding) {
    Vec2 position = ContentPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& speed = Along(velocity_, axis);
      if (!(axis == 0 ? horizontal : vertical)) {
        speed = 0;
      } else if (movementType == MovementType::Elastic && Along(offset, axis) != 0) {
        // The spring takes over the current speed and updates it through the reference, so a glide
        // that runs past an edge flows into the return without a jump.
        Along(position, axis) =
            SmoothDamp(Along(position, axis), Along(position, axis) + Along(offset, axis), speed, elasticity, dt);
        if (std::fabs(speed) < kStopSpeed) speed = 0;
      } else if (inertia) {
        // The power makes the slowdown independent of frame rate: at 0.135, half a second leaves
        // about 0.37 of the speed, and two such steps leave 0.135.
        speed *= std::pow(decelerationRate, dt);
        if (std::fabs(speed) < kStopSpeed) speed = 0;
        Along(position, axis) += speed * dt;
      } else {
        speed = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      // The bounds were taken before this step, so the step is passed as the delta.
      const Vec2 fit = OffsetToFit(bounds, position - ContentPosition());
      for (int axis = 0; axis < 2; ++axis) {
        // Running into an edge stops the glide.
        if (Along(fit, axis) != 0) Along(velocity_, axis) = 0;
      }
      position = position + fit;
    }
    MoveContentTo(position);
  }
  if (dragging_ && inertia && dt > 0) {
    const Vec2 moved = (ContentPosition() - previous_position_) * (1 / dt);
    // Moves the speed only part of the way to the measured one, a fifth at a dt of 0.02, so a
    // single jerky frame does not decide the release speed.
    velocity_ = Lerp(velocity_, moved, {dt * 10, dt * 10});
  }
  const Vec2 now = ContentPosition();
  // Only the glide above moves the content during this update.
  const Bounds after = gliding ? CurrentBounds() : bounds;
  // The rects are compared as well, so resizing the view or the content is reported even when the
  // pivot stays in place.
  if (!(now == previous_position_) || !SameRect(after.view, previous_view_) ||
      !SameRect(after.content, previous_content_)) {
    // The baseline is stored before the listeners run, so a listener that moves the content causes
    // a change for the next Update to report.
    previous_position_ = now;
    previous_view_ = after.view;
    previous_content_ = after.content;
    onValueChanged.Invoke(NormalizedPosition());
  }
}

}  // namespace platform
