/*
 * Ties an SQLite connection and its prepared statements to object lifetimes, and turns failing
 * result codes into StorageError through Fail. A statement keeps a reference to its connection for
 * the error text, so the connection must outlive it. The normal cycle is to bind, call Step until
 * it returns false, then Reset before binding again, because SQLite refuses to bind to a statement
 * that is still in use.
 */
#include "tools/report-server/sqlite_handle.h"

#include <sqlite3.h>

namespace report_server {

SqliteConnection::SqliteConnection(const std::filesystem::path& file, int flags) {
  const int status = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
  if (status != SQLITE_OK) {
    // The message is copied before the close because its text belongs to the handle. SQLite
    // usually leaves a handle even when opening fails, and it must be closed here: the destructor
    // does not run after a throwing constructor.
    const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(status);
    sqlite3_close_v2(db_);
    db_ = nullptr;
    throw StorageError("cannot open " + file.string() + ": " + message);
  }
  sqlite3_extended_result_codes(db_, 1);
}

SqliteConnection::~SqliteConnection() { sqlite3_close_v2(db_); }

void SqliteConnection::Execute(const char* sql) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(sql);
}

void SqliteConnection::Fail(std::string_view what) const {
  throw StorageError(std::string(what) + ": " + sqlite3_errmsg(db_));
}

SqliteStatement::SqliteStatement(const SqliteConnection& connection, const char* sql) : connection_(connection) {
  if (sqlite3_prepare_v3(connection.Get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr) != SQLITE_OK) {
    connection.Fail(std::string("cannot prepare ") + sql);
  }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

void SqliteStatement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT: SQLite copies the text, so the caller's buffer may go.
  if (sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK) {
    connection_.Fail("cannot bind a text parameter");
  }
}

void SqliteStatement::Bind(int index, std::int64_t number) {
  if (sqlite3_bind_int64(statement_, index, number) != SQLITE_OK) {
    connection_.Fail("cannot bind an integer parameter");
  }
}

void SqliteStatement::BindUncopied(int index, std::string_view text) {
  if (sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) != SQLITE_OK) {
    connection_.Fail("cannot bind a text parameter");
  }
}

void SqliteStatement::Bind(int index, const std::optional<std::string_view>& text) {
  if (text) {
    Bind(index, *text);
  } else if (sqlite3_bind_null(statement_, index) != SQLITE_OK) {
    connection_.Fail("cannot bind a null parameter");
  }
}

void SqliteStatement::BindNamed(const std::string& name, std::int64_t number) {
  const int index = sqlite3_bind_parameter_index(statement_, name.c_str());
  // SQLite numbers parameters from 1 and returns 0 for a name the SQL does not contain.
  if (index == 0) connection_.Fail("no parameter " + name + " in " + sqlite3_sql(statement_));
  Bind(index, number);
}

bool SqliteStatement::Step() {
  const int status = sqlite3_step(statement_);
  if (status == SQLITE_ROW) return true;
  if (status == SQLITE_DONE) return false;
  connection_.Fail(std::string("cannot run ") + sqlite3_sql(statement_));
}

int SqliteStatement::ColumnCount() const { return sqlite3_column_count(statement_); }

std::string SqliteStatement::TextColumn(int index) const {
  // The text is fetched before its length because this call may convert the value to UTF-8, which
  // changes the byte count. NULL comes back as an empty string, so callers cannot tell the two
  // apart.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
  if (text == nullptr) return {};
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, index)));
}

std::int64_t SqliteStatement::IntegerColumn(int index) const { return sqlite3_column_int64(statement_, index); }

void SqliteStatement::Reset() {
  // sqlite3_reset repeats the error of the last step, which Step has already thrown. It keeps the
  // bindings, so they are cleared separately, which also drops pointers left by BindUncopied.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

}  // namespace report_server
