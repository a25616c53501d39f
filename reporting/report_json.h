#pragma once
// The request bodies posted to the reporting server: compact JSON, members
// in the order the records declare them, text as UTF-8.
//
//   {"event":{"name":"启动","uid":"…","uid_field":"adid","app_name":"Tarnvale",
//             "phone_platform":"android","value":0,"income":0,"version":"0.1.0",
//             "created":1609459200}}
//   {"stage":{"sid":"…","uid":"…",…,"time":0,"result":3,"custom":{}}}

#include <map>
#include <string>

#include "platform/json/json_writer.h"
#include "reporting/report_records.h"

namespace game {

void WriteRecord(platform::JsonWriter& json, const NeedSend& record);
void WriteRecord(platform::JsonWriter& json, const NeedSend_Android& record);
void WriteRecord(platform::JsonWriter& json, const EventRecord& record);
void WriteRecord(platform::JsonWriter& json, const Stage& record);

// One JSON object with a member per entry, in key order.
std::string SerialiseRecords(const std::map<std::string, EventRecord>& records);
std::string SerialiseRecords(const std::map<std::string, Stage>& records);

}  // namespace game
