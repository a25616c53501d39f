#pragma once
// The JSON form of the player state, as the save file holds it.
//
// Writing: one compact object, members in declared order (PlantList first);
// float fields as floats and double fields as doubles in their shortest
// round-trip text ("1.0", "20000.0", "1E+20"); strings escaped only where
// JSON requires; an absent text or list as null, an empty board slot as
// null; date-times as ISO 8601 text, with the UTC offset for local values
// taken from the device clock and none for the defaults.
// Reading: members in any order; unknown members are ignored and missing
// ones keep their zero values.

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/save_data_com.h"

namespace game {

// Text that is not a JSON object of the player state (broken JSON, a member
// of the wrong type, a number out of range, a date-time that does not parse).
class SaveFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string SaveDataToJson(const SaveDataCom& data);

// Throws SaveFormatError.
SaveDataCom SaveDataFromJson(std::string_view json);

}  // namespace game
