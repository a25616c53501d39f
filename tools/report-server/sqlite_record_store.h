#pragma once
// The record store in an SQLite file (WAL, synchronous FULL, so a commit
// is on disk when it returns). A new file is created readable by its owner
// only. Writes go through one connection, reads through another, so a
// dashboard query never waits for a commit.

#include <filesystem>
#include <mutex>
#include <optional>

#include "tools/report-server/record_store.h"
#include "tools/report-server/sqlite_handle.h"

namespace report_server {

class SqliteRecordStore final : public RecordStore {
 public:
  SqliteRecordStore(const std::filesystem::path& file, Access access);

  std::vector<std::int64_t> StoreAll(const std::vector<const Report*>& reports) override;
  std::vector<StoredRow> Read(const char* sql, const std::vector<std::int64_t>& parameters) override;

 private:
  struct Writer {
    explicit Writer(const std::filesystem::path& file);
    std::int64_t Store(const Report& report);
    SqliteConnection connection;
    int schema_version;  // set up before the statements that need the tables
    SqliteStatement insert_event;
    SqliteStatement insert_stage;
  };

  std::optional<Writer> writer_;  // only with Access::kReadWrite
  std::mutex reader_mutex_;
  SqliteConnection reader_;
};

}  // namespace report_server
