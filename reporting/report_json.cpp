#include "reporting/report_json.h"

namespace game {
namespace {

void WriteMembers(platform::JsonWriter& json, const NeedSend& record) {
  json.Key("name").String(record.name);
  json.Key("uid").String(record.uid);
  json.Key("uid_field").String(record.uid_field);
  json.Key("app_name").String(record.app_name);
  json.Key("phone_platform").String(record.phone_platform);
  json.Key("value").Int(record.value);
  json.Key("income").Int(record.income);
  json.Key("version").String(record.version);
  json.Key("created").Int(record.created);
}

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

void WriteRecord(platform::JsonWriter& json, const NeedSend& record) {
  json.BeginObject();
  WriteMembers(json, record);
  json.EndObject();
}

void WriteRecord(platform::JsonWriter& json, const NeedSend_Android& record) {
  json.BeginObject();
  WriteMembers(json, record);
  json.Key("adid").String(record.adid);
  json.EndObject();
}

void WriteRecord(platform::JsonWriter& json, const EventRecord& record) {
  std::visit([&json](const auto& alternative) { WriteRecord(json, alternative); }, record);
}

void WriteRecord(platform::JsonWriter& json, const Stage& record) {
  json.BeginObject();
  json.Key("sid").String(record.sid);
  json.Key("uid").String(record.uid);
  json.Key("app_name").String(record.app_name);
  json.Key("uid_field").String(record.uid_field);
  json.Key("created").Int(record.created);
  json.Key("phone_platform").String(record.phone_platform);
  json.Key("stage_version").String(record.stage_version);
  json.Key("time").Int(record.time);
  json.Key("result").Int(record.result);
  json.Key("custom").BeginObject().EndObject();
  json.EndObject();
}

std::string SerialiseRecords(const std::map<std::string, EventRecord>& records) { return SerialiseMap(records); }

std::string SerialiseRecords(const std::map<std::string, Stage>& records) { return SerialiseMap(records); }

}  // namespace game
