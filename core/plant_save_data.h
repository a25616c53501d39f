#pragma once
// The saved form of one unit on the board.

#include "platform/runtime/date_time.h"
#include "platform/runtime/field_list.h"

namespace game {

struct PlantSaveData {
  // Zero values, as a record read from a file starts.
  PlantSaveData() = default;
  // A unit of index `id` whose coins accrue from now (local time).
  explicit PlantSaveData(int id);

  int Id = 0;                       // unit index: level - 1 (0 ... 39), the row in the unit table
  int GrowedTime = 0;               // always 0; kept in the file
  platform::DateTime ActivateTime;  // the unit's stored coins accrue from here

  // The members in their file order, which the JSON writer and reader both walk.
  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("Id", &PlantSaveData::Id),
                               platform::FieldOf("GrowedTime", &PlantSaveData::GrowedTime),
                               platform::FieldOf("ActivateTime", &PlantSaveData::ActivateTime));
  }

  friend bool operator==(const PlantSaveData&, const PlantSaveData&) = default;
};

}  // namespace game
