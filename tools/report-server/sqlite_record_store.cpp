#include "tools/report-server/sqlite_record_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <sqlite3.h>

#include "tools/report-server/record_columns.h"
#include "tools/report-server/report_schema.h"

namespace report_server {
namespace {

// Each connection is used under the store's own rules (one writer thread,
// the reader behind a mutex), so SQLite's per-connection mutex is not needed.
constexpr int kWriteFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
constexpr int kReadFlags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX;

// "INSERT INTO t (columns) VALUES (?1, ..., ?n)"
std::string InsertStatement(const char* table, const char* columns, int count) {
  std::string sql = std::string("INSERT INTO ") + table + " (" + columns + ") VALUES (";
  for (int column = 1; column <= count; ++column) sql += (column > 1 ? ", ?" : "?") + std::to_string(column);
  return sql + ")";
}

// SQLite gives the -wal and -shm files the mode of the database file, so
// creating that one 0600 keeps all three private.
const std::filesystem::path& CreatedPrivately(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) ::close(fd);
  return file;
}

// The report outlives the statement's use, so its texts need no copy.
void BindAll(SqliteStatement& statement, const std::vector<ColumnValue>& values) {
  int index = 1;
  for (const ColumnValue& value : values) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
      statement.Bind(index++, *number);
    } else if (const auto& text = std::get<std::optional<std::string_view>>(value)) {
      statement.BindUncopied(index++, *text);
    } else {
      statement.Bind(index++, std::optional<std::string_view>());
    }
  }
}

}  // namespace

SqliteRecordStore::Writer::Writer(const std::filesystem::path& file)
    : connection(CreatedPrivately(file), kWriteFlags),
      schema_version(PrepareSchema(connection, true)),
      insert_event(connection, InsertStatement("events", kEventColumnList, kEventColumns).c_str()),
      insert_stage(connection, InsertStatement("stages", kStageColumnList, kStageColumns).c_str()) {}

std::int64_t SqliteRecordStore::Writer::Store(const Report& report) {
  const bool is_event = std::holds_alternative<EventRecord>(report.record);
  SqliteStatement& insert = is_event ? insert_event : insert_stage;
  StatementUse use(insert);
  BindAll(insert, ColumnValues(report));
  insert.Step();
  return sqlite3_last_insert_rowid(connection.Get());
}

SqliteRecordStore::SqliteRecordStore(const std::filesystem::path& file, Access access)
    : writer_(access == Access::kReadWrite ? std::make_optional<Writer>(file) : std::nullopt),
      reader_(file, kReadFlags) {
  if (!writer_) PrepareSchema(reader_, false);
  reader_.Execute("PRAGMA busy_timeout = 5000");
}

std::vector<std::int64_t> SqliteRecordStore::StoreAll(const std::vector<const Report*>& reports) {
  if (!writer_) throw StorageError("the database is open read-only");
  SqliteConnection& connection = writer_->connection;
  connection.Execute("BEGIN IMMEDIATE");
  std::vector<std::int64_t> ids;
  ids.reserve(reports.size());
  try {
    for (const Report* report : reports) ids.push_back(writer_->Store(*report));
    connection.Execute("COMMIT");
  } catch (const StorageError&) {
    // A failed COMMIT may already have ended the transaction.
    if (!sqlite3_get_autocommit(connection.Get()))
      sqlite3_exec(connection.Get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  return ids;
}

std::vector<StoredRow> SqliteRecordStore::Read(const char* sql, const std::vector<std::int64_t>& parameters) {
  std::lock_guard lock(reader_mutex_);
  SqliteStatement query(reader_, sql);
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    query.BindNamed("$" + std::to_string(i + 1), parameters[i]);
  }
  std::vector<StoredRow> rows;
  while (query.Step()) {
    StoredRow& row = rows.emplace_back();
    for (int column = 0; column < query.ColumnCount(); ++column) row.push_back(query.TextColumn(column));
  }
  return rows;
}

}  // namespace report_server
