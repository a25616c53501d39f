/*
 * Finds or adds the click receiver of a node and passes each click on to its callback, together
 * with the node that carries the receiver.
 */
#include "core/event_triggle_list.h"

#include "platform/runtime/failure.h"
#include "platform/runtime/node.h"

namespace game {

EventTriggleList* EventTriggleList::Get(platform::Node* go) {
  if (!go) throw platform::ProgrammingError("EventTriggleList.Get of no object");
  if (auto* existing = go->GetComponent<EventTriggleList>()) return existing;
  return go->AddComponent<EventTriggleList>();
}

// With no callback set the click does nothing.
void EventTriggleList::OnPointerClick(platform::PointerEventData& /*event*/) {
  // A copy: the callback may replace itself.
  if (VoidDelegate callback = OnClick) callback(GetNode());
}

}  // namespace game
