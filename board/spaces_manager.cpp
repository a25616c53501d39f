/*
 * Start collects the child nodes into SpaceList and names each after its index, which is what
 * DroppableSpace::Index later parses. The AddSpace event then refreshes the locks.
 */
#include "board/spaces_manager.h"

#include <string>

#include "board/compose_game_controller.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/node.h"

namespace game {

void SpacesManager::Awake() {
  if (ComposeGameController* controller = ComposeGameController::Instance()) controller->spacesManager = this;
}

void SpacesManager::Start() {
  subscriptions_.Add<ComEventTypeEnum::AddSpace>(this, &SpacesManager::AddSpace);
  originalSpaceCount = maxSpaceCount;
  SpaceList.clear();
  for (int i = 0; i < originalSpaceCount; ++i) {
    platform::Node* slot = GetNode()->Child(static_cast<size_t>(i));
    auto* space = slot ? slot->GetComponent<DroppableSpace>() : nullptr;
    // Stops at the first child that is absent or has no DroppableSpace, so a completed Start
    // leaves no null in SpaceList.
    if (!space) throw platform::ProgrammingError("board slot " + std::to_string(i) + " is missing");
    slot->tag = "Space";
    slot->name = std::to_string(i);
    space->SetSpaceState(i);
    SpaceList.push_back(space);
  }
  NowNum = maxSpaceCount;
}

// Drops the listener so that a later AddSpace event cannot call a destroyed manager.
void SpacesManager::OnDestroy() { subscriptions_.Clear(); }

std::vector<DroppableSpace*> SpacesManager::GetUnoccupied() const {
  std::vector<DroppableSpace*> free;
  for (DroppableSpace* space : SpaceList) {
    if (!space->isOccupied && !space->isLocked) free.push_back(space);
  }
  return free;
}

void SpacesManager::AddSpace() {
  // Start appends in child order, so the position in SpaceList is the slot index.
  for (size_t i = 0; i < SpaceList.size(); ++i) SpaceList[i]->SetSpaceState(static_cast<int>(i));
}

}  // namespace game
