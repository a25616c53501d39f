/*
 * Acts on a Runtime through node paths and runs frames after the input so the game can react.
 * Down, Up and Drag each have two routes: when an EventSystem is found they send it touch
 * positions and it picks the receivers; otherwise they call the pointer handlers on the nodes
 * themselves. On the direct route pressed_ carries the press from Down to Up. Time passes only
 * through run_frame_, so the waits depend on frames moving the runtime clock. A node that is
 * needed but not found raises AutomationError.
 */
#include "platform/automation/automation_driver.h"

#include <sstream>

#include "platform/ui/event_system.h"
#include "platform/ui/rect_geometry.h"

namespace platform {

AutomationDriver::AutomationDriver(Runtime& runtime, std::function<void()> run_frame, double step_seconds)
    : runtime_(runtime), run_frame_(std::move(run_frame)), step_seconds_(step_seconds) {}

AutomationDriver::AutomationDriver(Runtime& runtime, double step_seconds)
    : AutomationDriver(
          runtime, [&runtime, step_seconds] { runtime.RunFrame(step_seconds); }, step_seconds) {}

Node* AutomationDriver::Find(std::string_view path) const { return runtime_.Scenes().FindNode(path); }

Node& AutomationDriver::Require(std::string_view path) const {
  Node* node = Find(path);
  if (!node) throw AutomationError("no node \"" + std::string(path) + "\"");
  return *node;
}

// A finger lands only on what a player can see.
Node& AutomationDriver::RequireTouchable(std::string_view path) const {
  Node& node = Require(path);
  if (!node.ActiveInHierarchy()) throw AutomationError("node \"" + std::string(path) + "\" is not active");
  if (!node.ShownInHierarchy()) throw AutomationError("node \"" + std::string(path) + "\" is not on show");
  return node;
}

// Describes a pointer resting on the node, with press and current position equal. Up replaces the
// press position with the one kept from Down.
PointerEventData AutomationDriver::EventAt(Node& node) const {
  PointerEventData event;
  event.position = node.WorldPosition();
  event.press_position = event.position;
  event.pointer_enter = &node;
  return event;
}

void AutomationDriver::Down(std::string_view path) {
  Node& node = RequireTouchable(path);
  if (EventSystem* events = EventSystem::Find()) {
    events->PointerDown(kPointerId, WorldCenterOf(node));
    Frames(1);
    return;
  }
  pressed_ = EventAt(node);
  ExecuteHierarchy<IPointerEnterHandler>(&node, pressed_, &IPointerEnterHandler::OnPointerEnter);
  // Keeps the node that took the press, which may be an ancestor of the one named, so that Up can
  // release on it and judge the click.
  pressed_.pointer_press = ExecuteHierarchy<IPointerDownHandler>(&node, pressed_, &IPointerDownHandler::OnPointerDown);
  Frames(1);
}

void AutomationDriver::Up(std::string_view path) {
  // Require rather than RequireTouchable: the frame after the press may have hidden or deactivated
  // the node, and the release still has to be delivered.
  Node& node = Require(path);
  if (EventSystem* events = EventSystem::Find()) {
    events->PointerUp(kPointerId, WorldCenterOf(node));
    Frames(1);
    return;
  }
  PointerEventData event = EventAt(node);
  event.press_position = pressed_.press_position;
  event.pointer_press = pressed_.pointer_press;
  // Null when nothing took the press; the release then starts from the named node.
  Node* pressed = pressed_.pointer_press.Get();
  ExecuteHierarchy<IPointerUpHandler>(pressed ? pressed : &node, event, &IPointerUpHandler::OnPointerUp);
  // A click needs release over the node that took the press.
  Node* click_target = FindHandler<IPointerClickHandler>(&node);
  // Press and click handlers may sit at different levels of one branch, so a press taken by a
  // label inside a button still clicks the button. Without a recorded press the click goes ahead
  // as well.
  if (click_target &&
      (!pressed || click_target == pressed || pressed->IsChildOf(click_target) || click_target->IsChildOf(pressed))) {
    ExecuteOn(click_target, event, &IPointerClickHandler::OnPointerClick);
  }
  ExecuteHierarchy<IPointerExitHandler>(&node, event, &IPointerExitHandler::OnPointerExit);
  // Clears the press, so a later Up without a Down does not release on this node again.
  pressed_ = {};
  Frames(1);
}

void AutomationDriver::Click(std::string_view path) {
  Down(path);
  Up(path);
}

void AutomationDriver::Drag(std::string_view from, std::string_view to, int steps) {
  Node& source = RequireTouchable(from);
  if (EventSystem* events = EventSystem::Find()) {
    // Both centres are measured before the press, so a missing target throws with no touch left
    // down, and a target that moves during the drag is not followed.
    DragThrough(*events, WorldCenterOf(source), WorldCenterOf(Require(to)), steps);
    return;
  }
  const Vec2 start = source.WorldPosition();
  // Looked up before a handler is called, so a wrong target path fails without a half-done press.
  const Vec2 end = Require(to).WorldPosition();
  PointerEventData event = EventAt(source);
  event.pointer_press = ExecuteHierarchy<IPointerDownHandler>(&source, event, &IPointerDownHandler::OnPointerDown);
  // A node that handles only the start of a drag can still be the dragged one, but a drag handler
  // is preferred, even when it sits further up.
  Node* dragged = FindHandler<IDragHandler>(&source);
  if (!dragged) dragged = FindHandler<IBeginDragHandler>(&source);
  event.pointer_drag = dragged;
  ExecuteOn(dragged, event, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
  Frames(1);
  // Set after the press has had its frame, so OnBeginDrag and the events after it see a drag in
  // progress.
  event.dragging = true;
  ExecuteOn(event.pointer_drag.Get(), event, &IBeginDragHandler::OnBeginDrag);
  // Zero or negative steps would divide by zero or skip the movement below; one step jumps
  // straight to the end.
  steps = std::max(steps, 1);
  for (int i = 1; i <= steps; ++i) {
    // Worked out from the start each time, so rounding does not add up. With 4 steps the factors
    // are 0.25, 0.5, 0.75 and 1.
    const Vec2 next = start + (end - start) * (static_cast<float>(i) / static_cast<float>(steps));
    // The delta needs the previous position, so it is taken before the position is overwritten.
    event.delta = next - event.position;
    event.position = next;
    ExecuteOn(event.pointer_drag.Get(), event, &IDragHandler::OnDrag);
    Frames(1);
  }
  // The target is looked up again: the drag may have changed the tree.
  if (Node* target = Find(to)) {
    event.pointer_enter = target;
    // The drop comes before the release and the end of the drag, so OnDrop runs while the dragged
    // node has not yet been told that the drag is over.
    ExecuteHierarchy<IDropHandler>(target, event, &IDropHandler::OnDrop);
  }
  ExecuteHierarchy<IPointerUpHandler>(event.pointer_press.Get(), event, &IPointerUpHandler::OnPointerUp);
  ExecuteOn(event.pointer_drag.Get(), event, &IEndDragHandler::OnEndDrag);
  Frames(1);
}

// The event system route of Drag. It supplies positions only; which node is pressed, dragged or
// dropped on is left to the event system.
void AutomationDriver::DragThrough(EventSystem& events, Vec2 start, Vec2 end, int steps) {
  events.PointerDown(kPointerId, start);
  Frames(1);
  steps = std::max(steps, 1);
  for (int i = 1; i <= steps; ++i) {
    events.PointerMove(kPointerId, start + (end - start) * (static_cast<float>(i) / static_cast<float>(steps)));
    Frames(1);
  }
  events.PointerUp(kPointerId, end);
  Frames(1);
}

void AutomationDriver::Frames(int count) {
  for (int i = 0; i < count; ++i) run_frame_();
}

void AutomationDriver::Advance(double seconds) {
  // At 1/60 s a frame, 0.05 s takes three frames; the small margin in the loop keeps a sum that
  // falls a hair short from costing a fourth. Frames must move unscaled time forward, or the loop
  // does not end.
  const double until = runtime_.Clock().unscaled_time + seconds;
  while (runtime_.Clock().unscaled_time + 1e-9 < until) run_frame_();
}

bool AutomationDriver::WaitFor(const std::function<bool()>& condition, double timeout_seconds) {
  const double until = runtime_.Clock().unscaled_time + timeout_seconds;
  // The condition is tested before the time, so one that already holds costs no frame, and the
  // last frame before the timeout still gets its test. A timeout of 0 tests once.
  while (!condition()) {
    if (runtime_.Clock().unscaled_time + 1e-9 >= until) return false;
    run_frame_();
  }
  return true;
}

void AutomationDriver::Focus(bool focused) {
  runtime_.NotifyFocus(focused);
  Frames(1);
}

std::string AutomationDriver::DumpTree() const {
  std::ostringstream out;
  // A lambda cannot name itself, so it is handed itself as the first argument to recurse into the
  // children.
  auto dump = [&](auto& self, const Node& node, int depth) -> void {
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << node.name;
    if (!node.Components().empty()) {
      out << " [";
      for (size_t i = 0; i < node.Components().size(); ++i) {
        const Component& component = *node.Components()[i];
        out << (i ? ", " : "") << component.TypeName() << (component.Enabled() ? "" : " (disabled)");
      }
      out << "]";
    }
    if (!node.ActiveSelf()) out << " (inactive)";
    if (!node.ShownSelf()) out << " (hidden)";
    out << "\n";
    for (const auto& child : node.Children()) self(self, *child, depth + 1);
  };
  Runtime& runtime = runtime_;
  out << "screen " << runtime.Scenes().ActiveScene().Name() << "\n";
  for (const auto& root : runtime.Scenes().ActiveScene().Roots()) dump(dump, *root, 1);
  out << "survivors\n";
  for (const auto& root : runtime.Scenes().SurvivorScene().Roots()) dump(dump, *root, 1);
  return out.str();
}

void AutomationDriver::Screenshot(const std::string& file) {
  // The taker is empty until SetScreenshotTaker is called.
  if (!screenshot_) throw AutomationError("no screenshots without a window (headless run)");
  screenshot_(file);
}

}  // namespace platform
