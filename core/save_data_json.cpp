#include "core/save_data_json.h"

#include <nlohmann/json.hpp>

#include "platform/json/json_date_time.h"
#include "platform/json/json_read.h"
#include "platform/json/json_writer.h"

namespace game {

// Found by argument-dependent lookup from the generic record reader.
void ReadJson(const nlohmann::json& json, PlantSaveData& out) {
  ForEachPlantField(out, [&](std::string_view name, auto& field) { platform::ReadMember(json, name, field); });
}

namespace {

void WriteValue(platform::JsonWriter& json, bool value) { json.Bool(value); }
void WriteValue(platform::JsonWriter& json, int value) { json.Int(value); }
void WriteValue(platform::JsonWriter& json, float value) { json.Float(value); }
void WriteValue(platform::JsonWriter& json, double value) { json.Double(value); }
void WriteValue(platform::JsonWriter& json, const std::string& value) { json.String(value); }
void WriteValue(platform::JsonWriter& json, const platform::DateTime& value) { json.String(value.ToIso8601()); }
void WriteValue(platform::JsonWriter& json, const PlantSaveData& plant);
template <class T>
void WriteValue(platform::JsonWriter& json, const std::optional<T>& value);
template <class T>
void WriteValue(platform::JsonWriter& json, const std::vector<T>& values);

template <class T>
void WriteValue(platform::JsonWriter& json, const std::optional<T>& value) {
  if (value) {
    WriteValue(json, *value);
  } else {
    json.Null();
  }
}

template <class T>
void WriteValue(platform::JsonWriter& json, const std::vector<T>& values) {
  json.BeginArray();
  for (const T& value : values) WriteValue(json, value);
  json.EndArray();
}

void WriteValue(platform::JsonWriter& json, const PlantSaveData& plant) {
  json.BeginObject();
  ForEachPlantField(plant, [&](std::string_view name, const auto& field) {
    json.Key(name);
    WriteValue(json, field);
  });
  json.EndObject();
}

}  // namespace

std::string SaveDataToJson(const SaveDataCom& data) {
  platform::JsonWriter json(platform::JsonEscape::Minimal);
  json.BeginObject();
  ForEachSaveField(data, [&](std::string_view name, const auto& field) {
    json.Key(name);
    WriteValue(json, field);
  });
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
    ForEachSaveField(data, [&](std::string_view name, auto& field) { platform::ReadMember(json, name, field); });
  } catch (const platform::ProgrammingError& error) {
    // The readers report a member of the wrong form as a programming error;
    // in a file it is bad data.
    throw SaveFormatError(error.what());
  }
  return data;
}

}  // namespace game
