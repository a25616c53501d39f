#pragma once
// The SQLite file that holds the accepted records: one row per record in
// "events" or "stages", typed columns plus the raw body. Safe to use from
// many threads; calls are serialised on one connection.

#include <cstdint>
#include <filesystem>
#include <mutex>

#include "tools/report-server/record_summary.h"
#include "tools/report-server/report_record.h"
#include "tools/report-server/sqlite_handle.h"

namespace report_server {

class RecordStore {
 public:
  enum class Access {
    kReadWrite,  // creates the file and the tables when missing
    kReadOnly,   // the file must exist and hold the tables
  };

  RecordStore(const std::filesystem::path& file, Access access);

  // Stores one record and returns its row id. Throws StorageError.
  std::int64_t Store(const Report& report);

  RecordSummary Summarise();

 private:
  std::int64_t StoreEvent(const EventRecord& event, const std::string& body);
  std::int64_t StoreStage(const StageRecord& stage, const std::string& body);

  std::mutex mutex_;
  SqliteConnection connection_;
  int schema_version_;  // set up before the statements that need the tables
  SqliteStatement insert_event_;
  SqliteStatement insert_stage_;
  SqliteStatement count_events_;
  SqliteStatement count_stages_;
};

}  // namespace report_server
