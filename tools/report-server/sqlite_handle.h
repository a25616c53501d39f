#pragma once
// Thin owners of an SQLite connection and its prepared statements. Every
// failure throws StorageError carrying SQLite's own message.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "tools/report-server/storage_error.h"

struct sqlite3;
struct sqlite3_stmt;

namespace report_server {

class SqliteConnection {
 public:
  // flags are SQLite's SQLITE_OPEN_* flags.
  SqliteConnection(const std::filesystem::path& file, int flags);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  // Runs fixed SQL text (schema, pragmas); never text built from input.
  void Execute(const char* sql);
  sqlite3* Get() const { return db_; }
  [[noreturn]] void Fail(std::string_view what) const;

 private:
  sqlite3* db_ = nullptr;
};

class SqliteStatement {
 public:
  SqliteStatement(const SqliteConnection& connection, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Parameters are numbered from 1, as in SQLite.
  void Bind(int index, std::string_view text);
  void Bind(int index, const std::string& text) { Bind(index, std::string_view(text)); }
  void Bind(int index, std::int64_t number);
  void Bind(int index, const std::optional<std::string_view>& text);
  // Binds without a copy: text must stay as it is until Reset().
  void BindUncopied(int index, std::string_view text);
  // A parameter written as a name in the SQL ("$1"); the SQL must use it.
  void BindNamed(const std::string& name, std::int64_t number);

  // Steps once; true while a row is ready.
  bool Step();
  int ColumnCount() const;
  std::string TextColumn(int index) const;
  std::int64_t IntegerColumn(int index) const;
  // Clears bindings and results so the statement can run again.
  void Reset();

 private:
  const SqliteConnection& connection_;
  sqlite3_stmt* statement_ = nullptr;
};

// Resets a statement when the scope ends, even after a failure.
class StatementUse {
 public:
  explicit StatementUse(SqliteStatement& statement) : statement_(statement) {}
  ~StatementUse() { statement_.Reset(); }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  SqliteStatement& statement_;
};

}  // namespace report_server
