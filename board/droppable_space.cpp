/*
 * Works out whether a slot is locked from the player level and a fixed table, and reads a slot's
 * index back from its node name.
 */
#include "board/droppable_space.h"

#include <array>
#include <charconv>

#include "core/save_data_com.h"
#include "platform/runtime/failure.h"

namespace game {

namespace {
// Indexed by slot: slot 0 opens at level 17, slot 6 at level 2, and slots 9, 10, 13 and 14 hold 0.
constexpr std::array<int, DroppableSpace::kSlotCount> kUnlockLevels{17, 16, 15, 14, 4, 3,  2, 13, 5, 0,
                                                                    0,  12, 6,  0,  0, 11, 7, 8,  9, 10};
}

int DroppableSpace::GetUnlockLv(int index) {
  if (index < 0 || index >= kSlotCount) return 0;
  return kUnlockLevels[static_cast<size_t>(index)];
}

void DroppableSpace::SetSpaceState(int index) {
  const int level = GetUnlockLv(index);
  const bool locked = SaveDataCom::Instance().PlayerLevel < level;
  if (Lock) Lock->SetActive(locked);
  if (UnlockedBG) UnlockedBG->SetActive(!locked);
  if (locked && text_UnlockLv) text_UnlockLv->SetText("Lv" + std::to_string(level));
  isLocked = locked;
}

int DroppableSpace::Index() const {
  const std::string& name = GetNode()->name;
  int index = -1;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
  // The second test rejects trailing characters: "3a" parses as 3 but stops before the end.
  if (error != std::errc() || end != name.data() + name.size()) {
    throw platform::ProgrammingError("slot name \"" + name + "\" is not an index");
  }
  return index;
}

}  // namespace game
