/*
 * Turns a map of records into a request body. Both SerialiseRecords overloads share one template,
 * which writes each key and picks the WriteRecord overload for the record's type.
 */
#include "reporting/report_json.h"

#include "platform/json/json_write_fields.h"

namespace game {
namespace {

template <class Record>
std::string SerialiseMap(const std::map<std::string, Record>& records) {
  platform::JsonWriter json;
  json.BeginObject();
  for (const auto& [key, record] : records) {
    json.Key(key);
    WriteRecord(json, record);
  }
  json.EndObject();
  return json.Finish();
}

}  // namespace

void WriteRecord(platform::JsonWriter& json, const NeedSend& record) { platform::WriteJsonValue(json, record); }

// Needed beside the NeedSend overload: without it a NeedSend_Android would bind to its base class
// and lose adid.
void WriteRecord(platform::JsonWriter& json, const NeedSend_Android& record) { platform::WriteJsonValue(json, record); }

void WriteRecord(platform::JsonWriter& json, const EventRecord& record) {
  // The visit calls the overload of the alternative actually held.
  std::visit([&json](const auto& alternative) { WriteRecord(json, alternative); }, record);
}

void WriteRecord(platform::JsonWriter& json, const Stage& record) { platform::WriteJsonValue(json, record); }

std::string SerialiseRecords(const std::map<std::string, EventRecord>& records) { return SerialiseMap(records); }

std::string SerialiseRecords(const std::map<std::string, Stage>& records) { return SerialiseMap(records); }

}  // namespace game
