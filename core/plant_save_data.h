#pragma once
// The saved form of one unit on the board.

#include "platform/runtime/date_time.h"

namespace game {

struct PlantSaveData {
  // Zero values, as a record read from a file starts.
  PlantSaveData() = default;
  // A unit of index `id` whose coins accrue from now (local time).
  explicit PlantSaveData(int id);

  int Id = 0;          // unit index: level - 1 (0 ... 39), the row in the unit table
  int GrowedTime = 0;  // always 0; kept in the file
  platform::DateTime ActivateTime;  // the unit's stored coins accrue from here

  friend bool operator==(const PlantSaveData&, const PlantSaveData&) = default;
};

// The members in their file order; `visit(name, field)` for each. Shared by
// the JSON writer and reader so the two cannot drift apart.
template <class Plant, class Visitor>
void ForEachPlantField(Plant& plant, Visitor&& visit) {
  visit("Id", plant.Id);
  visit("GrowedTime", plant.GrowedTime);
  visit("ActivateTime", plant.ActivateTime);
}

}  // namespace game
