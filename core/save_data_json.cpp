#include "core/save_data_json.h"

#include <nlohmann/json.hpp>

#include "platform/json/json_date_time.h"
#include "platform/json/json_read.h"
#include "platform/json/json_write_fields.h"

namespace game {

std::string SaveDataToJson(const SaveDataCom& data) {
  platform::JsonWriter json(platform::JsonEscape::Minimal);
  json.BeginObject();
  platform::WriteFields(json, data);
  json.EndObject();
  return json.Finish();
}

SaveDataCom SaveDataFromJson(std::string_view text) {
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    throw SaveFormatError(std::string("not JSON: ") + error.what());
  }
  if (!json.is_object()) throw SaveFormatError(std::string("not a JSON object but ") + json.type_name());

  SaveDataCom data;
  try {
    platform::ReadFields(json, data);
  } catch (const platform::ProgrammingError& error) {
    // The readers report a member of the wrong form as a programming error;
    // in a file it is bad data.
    throw SaveFormatError(error.what());
  }
  return data;
}

}  // namespace game
