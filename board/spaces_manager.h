#pragma once
// The 20 board slots in index order, and which of them can take a new unit.

#include <vector>

#include "board/droppable_space.h"
#include "core/event_subscriptions.h"
#include "platform/runtime/component.h"

namespace game {

class SpacesManager : public platform::Component {
 public:
  static constexpr int maxSpaceCount = 20;

  std::vector<DroppableSpace*> SpaceList;
  int originalSpaceCount = 0;
  int NowNum = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The slots neither occupied nor locked, in index order.
  std::vector<DroppableSpace*> GetUnoccupied() const;
  // Listener of AddSpace: the lock state of every slot again.
  void AddSpace();

 private:
  EventSubscriptions subscriptions_;
};

}  // namespace game
