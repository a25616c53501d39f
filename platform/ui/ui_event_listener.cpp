/*
 * Forwards pointer events to the callbacks of one element, with presses passing a gate first. The
 * gate is stored as a service of the current runtime, so all listeners of that runtime share it.
 */
#include "platform/ui/ui_event_listener.h"

#include "platform/runtime/failure.h"
#include "platform/runtime/runtime.h"

namespace platform {
namespace {

// A type of its own, because the runtime finds services by type.
struct PressGate {
  std::function<bool()> allows;
};

}  // namespace

UIEventListener* UIEventListener::Get(Node* node) {
  if (!node) throw ProgrammingError("UIEventListener::Get of a missing element");
  if (auto* existing = node->GetComponent<UIEventListener>()) return existing;
  return node->AddComponent<UIEventListener>();
}

void UIEventListener::SetPressGate(std::function<bool()> gate) {
  Runtime::Current().Service<PressGate>().allows = std::move(gate);
}

bool UIEventListener::PressesAllowed() {
  const PressGate* gate = Runtime::Current().FindService<PressGate>();
  // The tests run in this order because calling an empty std::function throws; no service and an
  // empty gate both count as allowed.
  return !gate || !gate->allows || gate->allows();
}

bool UIEventListener::HasPressGate() {
  const PressGate* gate = Runtime::Current().FindService<PressGate>();
  return gate && gate->allows;
}

void UIEventListener::Fire(const VoidDelegate& callback) {
  // A copy, so a callback may replace itself while it runs.
  if (VoidDelegate call = callback) call(GetNode());
}

void UIEventListener::OnPointerClick(PointerEventData&) { Fire(OnClick); }
void UIEventListener::OnPointerEnter(PointerEventData&) { Fire(OnMouseEnter); }
void UIEventListener::OnPointerExit(PointerEventData&) { Fire(OnMouseExit); }
void UIEventListener::OnPointerUp(PointerEventData&) { Fire(OnMouseUp); }

void UIEventListener::OnPointerDown(PointerEventData&) {
  // The gate is asked anew at each press, so a change takes effect without touching the listeners.
  if (PressesAllowed()) Fire(OnMouseDown);
}

}  // namespace platform
