/*
 * Turns raw pointer and key input into handler calls on nodes. Each press, move and release is
 * hit-tested by Raycast and brings the hover state up to date before its own handlers run; a
 * release at a new place first counts as a last move. State is kept per pointer id: a touch's
 * entry is made by its press and erased after its release, while the mouse's entry stays so that
 * it can hover between presses. Handlers may change the tree, so targets are held as Refs. Typed
 * text and keys go to the selected node alone.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/runtime/runtime.h"
#include "platform/ui/draw_order.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/selection_events.h"
#include "platform/ui/touch_filter.h"

namespace platform {
namespace {

// Calls `call` on every live component of `node` implementing Handler; each
// call is guarded.
template <class Handler, class Call>
void CallHandlers(Node* node, Call&& call) {
  if (!node || !node->ActiveInHierarchy()) return;
  // Goes by index and asks for the size each time, because a handler may add components to the
  // node while the loop runs.
  for (size_t i = 0; i < node->Components().size(); ++i) {
    Component* component = node->Components()[i].get();
    auto* handler = dynamic_cast<Handler*>(component);
    if (!handler || !component->IsActiveAndEnabled()) continue;
    RunGuardedAt([&] { return component->TypeName() + " input event on " + node->Path(); }, [&] { call(*handler); });
  }
}

// Graphics and masks are among the node's drawn parts, a short list.
bool HasRaycastTarget(const Node& node) {
  for (const Component* component : node.DrawParts()) {
    if (component->DrawRole() != DrawPart::Graphic) continue;
    const auto* graphic = static_cast<const Graphic*>(component);
    if (graphic->raycast_target && graphic->IsActiveAndEnabled()) return true;
  }
  return false;
}

// Walks from the node up to the root, so a filter on a panel also rules the elements inside it.
// The first refusal ends the walk; without filters the point is accepted.
bool FiltersAccept(Node& node, Vec2 position) {
  for (Node* each = &node; each; each = each->Parent()) {
    for (size_t i = 0; i < each->Components().size(); ++i) {
      Component* component = each->Components()[i].get();
      auto* filter = dynamic_cast<ITouchFilter*>(component);
      if (!filter || !component->IsActiveAndEnabled()) continue;
      bool valid = true;
      // A failing filter is reported and leaves the touch to the element.
      RunGuardedAt([&] { return component->TypeName() + ".IsTouchValid on " + each->Path(); },
                   [&] { valid = filter->IsTouchValid(position); });
      if (!valid) return false;
    }
  }
  return true;
}

// Used as the `enter` test of the search: a mask that does not hold the point takes its whole
// subtree out of the hit test.
bool ClipLetsThrough(const Node& node, Vec2 position) {
  for (const Component* component : node.DrawParts()) {
    if (component->DrawRole() == DrawPart::Mask && dynamic_cast<const RectMask*>(component) &&
        component->IsActiveAndEnabled() && !node.ContainsWorldPoint(position)) {
      return false;
    }
  }
  return true;
}

bool Contains(const std::vector<Ref<Node>>& nodes, const Node* node) {
  return std::any_of(nodes.begin(), nodes.end(), [node](const Ref<Node>& each) { return each.Get() == node; });
}

}  // namespace

EventSystem& EventSystem::Current() { return Runtime::Current().Service<EventSystem>(); }

EventSystem* EventSystem::Find() { return Runtime::Exists() ? Runtime::Current().FindService<EventSystem>() : nullptr; }

Node* EventSystem::Raycast(Vec2 position) const {
  return FindFrontToBack(
      Runtime::Current().Scenes(), [position](Node& node) { return ClipLetsThrough(node, position); },
      [position](Node& node) {
        // The filters come last, so their code runs only for raycast targets that are under the
        // point.
        return HasRaycastTarget(node) && node.ContainsWorldPoint(position) && FiltersAccept(node, position);
      });
}

// Compares the old and new chains from element to root. Moving from button B to button C in the
// same panel exits B and enters C, while the panel is in both chains and hears nothing. A null
// `under` exits everything.
void EventSystem::UpdateHover(Pointer& pointer, Node* under) {
  std::vector<Ref<Node>> chain;
  for (Node* node = under; node; node = node->Parent()) chain.emplace_back(node);
  const std::vector<Ref<Node>> previous = std::move(pointer.hovered);
  // Stored before the handlers run, so they find the new hover state in place.
  pointer.hovered = chain;
  pointer.data.pointer_enter = under;
  for (const Ref<Node>& left : previous) {
    Node* node = left.Get();
    if (node && !Contains(chain, node)) ExecuteOn(node, pointer.data, &IPointerExitHandler::OnPointerExit);
  }
  for (const Ref<Node>& entered : chain) {
    Node* node = entered.Get();
    if (node && !Contains(previous, node)) ExecuteOn(node, pointer.data, &IPointerEnterHandler::OnPointerEnter);
  }
}

void EventSystem::PointerDown(int pointer_id, Vec2 position) {
  Pointer& pointer = pointers_[pointer_id];
  // A press without the release of the one before: that release was lost.
  if (pointer.pressed) Release(pointer, nullptr, true);
  PointerEventData& data = pointer.data;
  data.pointer_id = pointer_id;
  data.position = position;
  data.press_position = position;
  data.delta = {};
  data.dragging = false;
  data.used = false;
  // Reset for each press; the potential drag handler below receives this data and can clear the
  // flag to have its drag start at the first movement.
  data.use_drag_threshold = true;
  pointer.pressed = true;

  Node* under = Raycast(position);
  UpdateHover(pointer, under);
  // A press on a child of the selected element finds the same select handler and keeps the focus.
  // This runs before the down handlers, so a selection made by one of them is not undone.
  if (FindHandler<ISelectHandler>(under) != selected_.Get()) SetSelected(nullptr);

  Node* pressed = ExecuteHierarchy<IPointerDownHandler>(under, data, &IPointerDownHandler::OnPointerDown);
  Node* click = FindHandler<IPointerClickHandler>(under);
  // When no down handler took the press, the click handler's node stands in, so the pointer up
  // still starts from there.
  data.pointer_press = pressed ? pressed : click;
  pointer.click_target = click;
  pointer.eligible_for_click = true;
  Node* drag = FindHandler<IDragHandler>(under);
  data.pointer_drag = drag;
  if (drag) ExecuteOn(drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::PointerMove(int pointer_id, Vec2 position) {
  auto found = pointers_.find(pointer_id);
  if (found == pointers_.end()) {
    // Only the mouse moves without a press (it hovers).
    if (pointer_id != kMousePointer) return;
    found = pointers_.emplace(pointer_id, Pointer{}).first;
    found->second.data.pointer_id = pointer_id;
    // Starting from the current position makes the first delta zero.
    found->second.data.position = position;
  }
  Pointer& pointer = found->second;
  // Must come before the position is overwritten, as the delta is measured from the last one.
  pointer.data.delta = position - pointer.data.position;
  pointer.data.position = position;
  UpdateHover(pointer, Raycast(position));
  if (pointer.pressed) ProcessDrag(pointer);
}

void EventSystem::ProcessDrag(Pointer& pointer) {
  PointerEventData& data = pointer.data;
  if (!data.pointer_drag.Get()) return;
  if (!data.dragging) {
    const float moved = (data.position - data.press_position).Length();
    // With a threshold of 10, a move of 6 does nothing and one of exactly 10 starts the drag. The
    // distance is measured from the press point, so slow movement adds up.
    if (data.use_drag_threshold ? moved < drag_threshold : moved <= 0) return;
    data.dragging = true;
    pointer.eligible_for_click = false;
    ExecuteOn(data.pointer_drag.Get(), data, &IBeginDragHandler::OnBeginDrag);
    Node* pressed = data.pointer_press.Get();
    if (pressed && pressed != data.pointer_drag.Get()) {
      ExecuteHierarchy<IPointerUpHandler>(pressed, data, &IPointerUpHandler::OnPointerUp);
      // Cleared so that Release does not send a second pointer up.
      data.pointer_press.Reset();
    }
  }
  // The move that begins a drag also delivers its first OnDrag. The target is looked up again
  // because the begin handler may have destroyed it.
  if (Node* drag = data.pointer_drag.Get()) ExecuteOn(drag, data, &IDragHandler::OnDrag);
}

void EventSystem::PointerUp(int pointer_id, Vec2 position) {
  auto found = pointers_.find(pointer_id);
  if (found == pointers_.end()) return;
  Pointer& pointer = found->second;
  // A release away from the last known position can still start a drag, which then rules out the
  // click.
  if (!(position == pointer.data.position)) {
    pointer.data.delta = position - pointer.data.position;
    pointer.data.position = position;
    if (pointer.pressed) ProcessDrag(pointer);
  }
  Node* under = Raycast(position);
  UpdateHover(pointer, under);
  if (pointer.pressed) Release(pointer, under, false);
  // A lifted finger hovers over nothing, so its elements get their exit and its entry is dropped.
  if (pointer_id != kMousePointer) {
    UpdateHover(pointer, nullptr);
    pointers_.erase(pointer_id);
  }
}

// Sends pointer up, click, drop and drag end in that order; a cancelled release leaves out click
// and drop.
void EventSystem::Release(Pointer& pointer, Node* under, bool cancelled) {
  PointerEventData& data = pointer.data;
  pointer.pressed = false;
  if (Node* pressed = data.pointer_press.Get()) {
    ExecuteHierarchy<IPointerUpHandler>(pressed, data, &IPointerUpHandler::OnPointerUp);
  }
  if (!cancelled) {
    Node* click = FindHandler<IPointerClickHandler>(under);
    // Pressing one button and releasing over another clicks neither, since both ends must find the
    // same handler.
    if (pointer.eligible_for_click && click && click == pointer.click_target.Get()) {
      ExecuteOn(click, data, &IPointerClickHandler::OnPointerClick);
    }
    if (data.dragging) ExecuteHierarchy<IDropHandler>(under, data, &IDropHandler::OnDrop);
  }
  if (data.dragging) {
    if (Node* drag = data.pointer_drag.Get()) ExecuteOn(drag, data, &IEndDragHandler::OnEndDrag);
  }
  // Cleared only now, so the up, drop and drag end handlers still see the drag as running.
  data.dragging = false;
  data.pointer_press.Reset();
  data.pointer_drag.Reset();
  pointer.click_target.Reset();
  pointer.eligible_for_click = false;
}

void EventSystem::CancelAllPointers() {
  // Touch ids are gathered first and erased in a second loop, because erasing an entry during the
  // walk would invalidate the iterator standing on it.
  std::vector<int> touches;
  for (auto& [id, pointer] : pointers_) {
    if (pointer.pressed) Release(pointer, nullptr, true);
    if (id != kMousePointer) touches.push_back(id);
  }
  for (int id : touches) {
    auto found = pointers_.find(id);
    if (found == pointers_.end()) continue;
    UpdateHover(found->second, nullptr);
    pointers_.erase(found);
  }
}

bool EventSystem::IsPointerPressed(int pointer_id) const {
  auto found = pointers_.find(pointer_id);
  return found != pointers_.end() && found->second.pressed;
}

bool EventSystem::IsDragging(int pointer_id) const {
  auto found = pointers_.find(pointer_id);
  return found != pointers_.end() && found->second.data.dragging;
}

void EventSystem::SetSelected(Node* node) {
  Node* previous = selected_.Get();
  if (previous == node) return;
  // Stored before the deselect handlers run, so one that calls SetSelected starts from the new
  // focus and its choice stands.
  selected_ = node;
  if (previous) CallHandlers<IDeselectHandler>(previous, [](IDeselectHandler& handler) { handler.OnDeselect(); });
  // A deselect handler may have moved the focus on.
  if (node && selected_.Get() == node) {
    CallHandlers<ISelectHandler>(node, [](ISelectHandler& handler) { handler.OnSelect(); });
  }
}

bool EventSystem::WantsTextInput() const {
  Node* node = selected_.Get();
  if (!node || !node->ActiveInHierarchy()) return false;
  return std::any_of(node->Components().begin(), node->Components().end(), [](const auto& component) {
    return dynamic_cast<ITextInputHandler*>(component.get()) && component->IsActiveAndEnabled();
  });
}

void EventSystem::TextInput(const std::string& utf8) {
  // Ancestors are not tried, and with nothing selected the text is dropped.
  CallHandlers<ITextInputHandler>(selected_.Get(), [&](ITextInputHandler& handler) { handler.OnTextInput(utf8); });
}

void EventSystem::KeyDown(Key key) {
  CallHandlers<ITextInputHandler>(selected_.Get(), [&](ITextInputHandler& handler) { handler.OnKeyDown(key); });
}

}  // namespace platform
