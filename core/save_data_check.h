#pragma once
// A loaded save checked against the tables. A value that parses but cannot
// be (a level outside the table, a unit id no row has, a balance that is not
// a number) is repaired where it has one safe reading: a level is clamped
// into range, a unit or queued unit outside the table is dropped and the rest
// kept, a list longer than the board or the table is cut, a balance that is
// negative or not finite becomes 0, a price multiplier that is not positive
// and finite becomes 1. Each repair is told in one line.

#include <string>
#include <string_view>
#include <vector>

#include "core/save_data_com.h"

namespace game {

// The sizes the save is checked against.
struct SaveLimits {
  int unitCount = 40;         // rows of the unit table: unit ids 0 .. unitCount - 1
  int playerLevelCount = 30;  // rows of the player level table: levels 1 .. playerLevelCount
  int slotCount = 20;         // board slots
};

// From the packaged unit and player level tables.
SaveLimits SaveLimitsFromTables();

// Repairs `data` in place; returns one line per repair, in field order.
std::vector<std::string> RepairSaveData(SaveDataCom& data, const SaveLimits& limits);

}  // namespace game
