#pragma once
// One board slot: a drop receiver that knows whether it is locked (the player
// level is below its unlock level) and whether a unit or box holds it.

#include "board/droppable.h"
#include "platform/runtime/field_list.h"
#include "platform/ui/text.h"

namespace game {

class DroppableSpace : public Droppable {
 public:
  static constexpr int kSlotCount = 20;

  platform::Ref<platform::Node> Lock;
  platform::Ref<platform::Node> UnlockedBG;
  platform::Ref<platform::Text> text_UnlockLv;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("Lock", &DroppableSpace::Lock),
                               platform::FieldOf("UnlockedBG", &DroppableSpace::UnlockedBG),
                               platform::FieldOf("text_UnlockLv", &DroppableSpace::text_UnlockLv));
  }

  bool isOccupied = false;
  bool isLocked = false;

  // Shows the padlock and "Lv{0}" while the player level is below the slot's
  // unlock level; leaves isOccupied alone.
  void SetSpaceState(int index);
  // The player level that opens slot `index`; 0 for open slots and for
  // indices outside the board.
  static int GetUnlockLv(int index);
  // The slot index, parsed from the node's name.
  int Index() const;
};

}  // namespace game
