/*
 * Each query opens its own read-only connection, runs one statement to the end and closes it, so
 * no handle outlives a call.
 */
#pragma once
// Reads rows straight out of an SQLite file, independent of the code under
// test. Every value comes back as text; NULL as "<null>".

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace report_server {

using SqliteRow = std::vector<std::string>;

inline std::vector<SqliteRow> QueryRows(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // A failed open usually still hands back a connection, which must be released; closing null
    // does nothing.
    sqlite3_close(db);
    throw std::runtime_error("cannot open " + file.string());
  }
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    // Copied because the message belongs to the connection closed next.
    const std::string message = sqlite3_errmsg(db);
    sqlite3_close(db);
    throw std::runtime_error("cannot prepare " + sql + ": " + message);
  }
  std::vector<SqliteRow> rows;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
    SqliteRow& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      // Asking for the length after the text gives the converted text's byte count, so embedded
      // zero bytes survive.
      row.push_back(text ? std::string(text, sqlite3_column_bytes(statement, column)) : "<null>");
    }
  }
  // Finalize comes first, since a connection with a live statement refuses to close.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  // An error midway discards the rows already read.
  if (status != SQLITE_DONE) throw std::runtime_error("cannot run " + sql);
  return rows;
}

inline std::string QueryText(const std::filesystem::path& file, const std::string& sql) {
  const auto rows = QueryRows(file, sql);
  // No rows throws, but a single NULL passes as "<null>".
  if (rows.size() != 1 || rows[0].size() != 1) throw std::runtime_error("not one value: " + sql);
  return rows[0][0];
}

}  // namespace report_server
