/*
 * Keeps records in SQLite through one connection and a set of statements prepared once and reused.
 * Store picks the insert that matches the record type, binds its values by position, runs it and
 * returns the new row id; Summarise runs the two grouped counts. Both take the same mutex, because
 * the connection and its statements are shared by all callers and the connection is opened without
 * SQLite's own lock.
 */
#include "tools/report-server/record_store.h"

#include <ctime>

#include <sqlite3.h>

#include "tools/report-server/report_schema.h"

namespace report_server {
namespace {

int OpenFlags(RecordStore::Access access) {
  // The store does its own locking, so SQLite's per-connection mutex is not needed.
  const int mode = access == RecordStore::Access::kReadWrite
                       ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                       : SQLITE_OPEN_READONLY;
  return mode | SQLITE_OPEN_NOMUTEX;
}

// The numbered parameters follow the column list, and the Bind calls in StoreEvent use the same
// numbers, so a new column has to be added in all three places.
constexpr const char* kInsertEvent =
    "INSERT INTO events (received_at, kind, name, uid, uid_field, app_name, phone_platform,"
    " value, income, version, created, adid, idfa, ad, body)"
    " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15)";

constexpr const char* kInsertStage =
    "INSERT INTO stages (received_at, sid, uid, app_name, uid_field, created, phone_platform,"
    " stage_version, time, result, custom, body)"
    " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)";

constexpr const char* kCountEvents = "SELECT name, count(*) FROM events GROUP BY name";
constexpr const char* kCountStages = "SELECT sid, count(*) FROM stages GROUP BY sid";

std::int64_t Now() { return static_cast<std::int64_t>(std::time(nullptr)); }

// GROUP BY returns each name once, so no assignment overwrites an earlier count. A table without
// rows leaves the map empty.
void ReadCounts(SqliteStatement& query, std::map<std::string, std::int64_t>& counts) {
  StatementUse use(query);
  while (query.Step()) counts[query.TextColumn(0)] = query.IntegerColumn(1);
}

}  // namespace

// The four statements name tables that PrepareSchema creates or checks, so connection_ and
// schema_version_ must be declared before them: members are initialised in declaration order.
RecordStore::RecordStore(const std::filesystem::path& file, Access access)
    : connection_(file, OpenFlags(access)),
      schema_version_(PrepareSchema(connection_, access == Access::kReadWrite)),
      insert_event_(connection_, kInsertEvent),
      insert_stage_(connection_, kInsertStage),
      count_events_(connection_, kCountEvents),
      count_stages_(connection_, kCountStages) {}

std::int64_t RecordStore::Store(const Report& report) {
  // Held until the row id has been read as well: SQLite keeps the last id per connection, so an
  // insert by another thread in between would replace it.
  std::lock_guard lock(mutex_);
  if (const auto* event = std::get_if<EventRecord>(&report.record)) {
    return StoreEvent(*event, report.body);
  }
  return StoreStage(std::get<StageRecord>(report.record), report.body);
}

std::int64_t RecordStore::StoreEvent(const EventRecord& event, const std::string& body) {
  StatementUse use(insert_event_);
  insert_event_.Bind(1, Now());
  insert_event_.Bind(2, KindName(event));
  insert_event_.Bind(3, event.name);
  insert_event_.Bind(4, event.uid);
  insert_event_.Bind(5, event.uid_field);
  insert_event_.Bind(6, event.app_name);
  insert_event_.Bind(7, event.phone_platform);
  insert_event_.Bind(8, std::int64_t{event.value});
  insert_event_.Bind(9, std::int64_t{event.income});
  insert_event_.Bind(10, event.version);
  insert_event_.Bind(11, event.created);
  insert_event_.Bind(12, event.adid);
  insert_event_.Bind(13, event.idfa);
  insert_event_.Bind(14, event.ad);
  insert_event_.Bind(15, body);
  insert_event_.Step();
  return sqlite3_last_insert_rowid(connection_.Get());
}

std::int64_t RecordStore::StoreStage(const StageRecord& stage, const std::string& body) {
  StatementUse use(insert_stage_);
  insert_stage_.Bind(1, Now());
  insert_stage_.Bind(2, stage.sid);
  insert_stage_.Bind(3, stage.uid);
  insert_stage_.Bind(4, stage.app_name);
  insert_stage_.Bind(5, stage.uid_field);
  insert_stage_.Bind(6, stage.created);
  insert_stage_.Bind(7, stage.phone_platform);
  insert_stage_.Bind(8, stage.stage_version);
  insert_stage_.Bind(9, std::int64_t{stage.time});
  insert_stage_.Bind(10, std::int64_t{stage.result});
  insert_stage_.Bind(11, stage.custom);
  insert_stage_.Bind(12, body);
  insert_stage_.Step();
  return sqlite3_last_insert_rowid(connection_.Get());
}

RecordSummary RecordStore::Summarise() {
  // One lock spans both queries, so no Store on this object can fall between the two counts.
  std::lock_guard lock(mutex_);
  RecordSummary summary;
  ReadCounts(count_events_, summary.events);
  ReadCounts(count_stages_, summary.stages);
  return summary;
}

}  // namespace report_server
