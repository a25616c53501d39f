#pragma once
// How many records were stored, per event name and per stage id.

#include <cstdint>
#include <map>
#include <string>

#include "tools/report-server/record_store.h"

namespace report_server {

struct RecordSummary {
  std::map<std::string, std::int64_t> events;  // event name -> records
  std::map<std::string, std::int64_t> stages;  // stage "sid" -> records
};

// Throws StorageError.
RecordSummary Summarise(RecordStore& store);

}  // namespace report_server
