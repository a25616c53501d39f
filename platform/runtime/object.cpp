/*
 * Keeps one table that turns a slot and generation back into a live object. Construction claims a
 * freed slot or appends one, and destruction empties the slot and raises its generation, so Lookup
 * gives null for an older pair.
 */
#include "platform/runtime/object.h"

#include <vector>

namespace platform {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

// Slot 0 is never handed out, so a default Ref is null.
struct HandleTable {
  // The braces give a size here: one empty entry, the reserved slot 0.
  std::vector<Slot> slots{1};
  std::vector<uint32_t> free_slots;
  uint32_t live = 0;
};

HandleTable& Table() {
  static HandleTable table;
  return table;
}

}  // namespace

Object::Object() {
  HandleTable& table = Table();
  if (!table.free_slots.empty()) {
    slot_ = table.free_slots.back();
    table.free_slots.pop_back();
  } else {
    slot_ = static_cast<uint32_t>(table.slots.size());
    table.slots.emplace_back();
  }
  table.slots[slot_].object = this;
  ++table.live;
}

Object::~Object() {
  HandleTable& table = Table();
  Slot& slot = table.slots[slot_];
  slot.object = nullptr;
  // An object in slot 5 at generation 1 leaves it at 2, so the old pair (5, 1) misses the next
  // occupant.
  ++slot.generation;
  table.free_slots.push_back(slot_);
  --table.live;
}

uint32_t Object::HandleGeneration() const { return Table().slots[slot_].generation; }

namespace handles {

Object* Lookup(uint32_t slot, uint32_t generation) {
  const HandleTable& table = Table();
  if (slot >= table.slots.size()) return nullptr;
  const Slot& entry = table.slots[slot];
  return entry.generation == generation ? entry.object : nullptr;
}

uint32_t GenerationOf(uint32_t slot) { return Table().slots[slot].generation; }

uint32_t LiveCount() { return Table().live; }

}  // namespace handles
}  // namespace platform
