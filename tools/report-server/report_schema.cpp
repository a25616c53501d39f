#include "tools/report-server/report_schema.h"

#include <string>

namespace report_server {
namespace {

// Columns carry the JSON member names of the records; "received_at" is the
// server's clock (seconds since 1970 UTC) and "body" the request as received.
constexpr const char* kCreateTables = R"sql(
BEGIN;
CREATE TABLE events (
  id INTEGER PRIMARY KEY,
  received_at INTEGER NOT NULL,
  kind TEXT NOT NULL,
  name TEXT NOT NULL,
  uid TEXT NOT NULL,
  uid_field TEXT NOT NULL,
  app_name TEXT NOT NULL,
  phone_platform TEXT NOT NULL,
  value INTEGER NOT NULL,
  income INTEGER NOT NULL,
  version TEXT NOT NULL,
  created INTEGER NOT NULL,
  adid TEXT,
  idfa TEXT,
  ad TEXT,
  body TEXT NOT NULL
);
CREATE INDEX events_by_name ON events(name);
CREATE TABLE stages (
  id INTEGER PRIMARY KEY,
  received_at INTEGER NOT NULL,
  sid TEXT NOT NULL,
  uid TEXT NOT NULL,
  app_name TEXT NOT NULL,
  uid_field TEXT NOT NULL,
  created INTEGER NOT NULL,
  phone_platform TEXT NOT NULL,
  stage_version TEXT NOT NULL,
  time INTEGER NOT NULL,
  result INTEGER NOT NULL,
  custom TEXT NOT NULL,
  body TEXT NOT NULL
);
CREATE INDEX stages_by_sid ON stages(sid);
PRAGMA user_version = 1;
COMMIT;
)sql";

// Version 2: what the dashboard reads by day and by device.
constexpr const char* kAddDashboardIndexes = R"sql(
BEGIN;
CREATE INDEX events_by_day ON events(received_at);
CREATE INDEX events_by_device ON events(uid, received_at);
CREATE INDEX stages_by_day ON stages(received_at);
CREATE INDEX stages_by_device ON stages(uid, received_at);
PRAGMA user_version = 2;
COMMIT;
)sql";

std::int64_t QueryNumber(SqliteConnection& connection, const char* sql) {
  SqliteStatement query(connection, sql);
  if (!query.Step()) connection.Fail(std::string("no answer to ") + sql);
  return query.IntegerColumn(0);
}

std::string QueryText(SqliteConnection& connection, const char* sql) {
  SqliteStatement query(connection, sql);
  if (!query.Step()) connection.Fail(std::string("no answer to ") + sql);
  return query.TextColumn(0);
}

}  // namespace

int PrepareSchema(SqliteConnection& connection, bool writable) {
  // Waits for a writer of another process (a summary reader never blocks us
  // in WAL mode, but a checkpoint or a second writer can).
  connection.Execute("PRAGMA busy_timeout = 5000");
  if (writable) {
    const std::string mode = QueryText(connection, "PRAGMA journal_mode = WAL");
    if (mode != "wal") throw StorageError("the database cannot use WAL mode (it reports " + mode + ")");
  }
  const auto version = QueryNumber(connection, "PRAGMA user_version");
  if (version == 0) {
    const auto tables = QueryNumber(connection, "SELECT count(*) FROM sqlite_schema");
    if (tables != 0) throw StorageError("the file holds other tables; it is not a report database");
    if (!writable) throw StorageError("the file holds no report tables");
    connection.Execute(kCreateTables);
    connection.Execute(kAddDashboardIndexes);
    return kSchemaVersion;
  }
  if (version == 1 && writable) {
    connection.Execute(kAddDashboardIndexes);
    return kSchemaVersion;
  }
  if (version != kSchemaVersion && !(version == 1 && !writable)) {
    throw StorageError("unknown report database version " + std::to_string(version));
  }
  return static_cast<int>(version);
}

}  // namespace report_server
