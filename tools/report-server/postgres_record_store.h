#pragma once
// The record store in a PostgreSQL database, for more than one machine:
// several report servers may write to one database at once. A batch is one
// transaction of multi-row inserts, committed with the server's default
// synchronous_commit (on), so a commit is on disk when it returns. A lost
// connection is opened again by the next call.

#include <pqxx/connection>

#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "tools/report-server/record_store.h"

namespace report_server {

class PostgresRecordStore final : public RecordStore {
 public:
  // url is a libpq connection URI (postgresql://user@host:port/database).
  PostgresRecordStore(std::string url, Access access);

  std::vector<std::int64_t> StoreAll(const std::vector<const Report*>& reports) override;
  std::vector<StoredRow> Read(const char* sql, const std::vector<std::int64_t>& parameters) override;

 private:
  pqxx::connection& Connected(std::optional<pqxx::connection>& connection);
  void AddDays(pqxx::connection& connection, const std::vector<const Report*>& reports);

  std::string url_;
  bool writable_;
  std::optional<pqxx::connection> writer_;  // the batch writer's thread only
  std::set<std::int64_t> days_added_;       // by this instance, since it started
  std::mutex reader_mutex_;
  std::optional<pqxx::connection> reader_;
};

}  // namespace report_server
