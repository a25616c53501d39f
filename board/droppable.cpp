/*
 * Passes a drop on to the dragged unit; an empty drag or a non-unit is ignored.
 */
#include "board/droppable.h"

#include "board/draggable.h"

namespace game {

void Droppable::OnDrop(platform::PointerEventData& event) {
  platform::Node* dragged = event.pointer_drag.Get();
  if (!dragged) return;
  if (Draggable* unit = dragged->GetComponent<Draggable>()) unit->CheckAndExecute(GetNode());
}

}  // namespace game
