#pragma once
// How many records were stored, per event name and per stage id.

#include <cstdint>
#include <map>
#include <string>

namespace report_server {

struct RecordSummary {
  std::map<std::string, std::int64_t> events;  // event name -> records
  std::map<std::string, std::int64_t> stages;  // stage "sid" -> records
};

}  // namespace report_server
