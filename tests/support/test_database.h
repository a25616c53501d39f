#pragma once
// The database a report-server test writes to: an SQLite file in a fresh
// temporary directory, or a fresh database on the test program's own
// PostgreSQL server. Rows are read back independently of the code under
// test, every value as text and NULL as "<null>".

#include <pqxx/pqxx>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/sqlite_rows.h"
#include "support/temporary_directory.h"
#include "support/temporary_postgres.h"

namespace report_server {

enum class Backend { kSqlite, kPostgres };

inline std::string BackendName(Backend backend) { return backend == Backend::kSqlite ? "SQLite" : "PostgreSQL"; }

class TestDatabase {
 public:
  explicit TestDatabase(Backend backend) : backend_(backend) {
    if (backend == Backend::kSqlite) {
      directory_.emplace();
      location_ = (directory_->Path() / "reports.db").string();
    } else {
      location_ = TemporaryPostgres::Shared().NewDatabase();
    }
  }

  Backend Kind() const { return backend_; }
  // What --db takes.
  const std::string& Location() const { return location_; }
  // The SQLite file; empty for PostgreSQL.
  std::filesystem::path File() const { return backend_ == Backend::kSqlite ? location_ : ""; }

  std::vector<SqliteRow> Rows(const std::string& sql) const {
    if (backend_ == Backend::kSqlite) return QueryRows(location_, sql);
    pqxx::connection connection(location_);
    std::vector<SqliteRow> rows;
    for (const auto& found : pqxx::nontransaction(connection).exec(sql)) {
      SqliteRow& row = rows.emplace_back();
      for (const auto& field : found) row.push_back(field.is_null() ? "<null>" : field.c_str());
    }
    return rows;
  }

  std::string Text(const std::string& sql) const {
    const auto rows = Rows(sql);
    if (rows.size() != 1 || rows[0].size() != 1) throw std::runtime_error("not one value: " + sql);
    return rows[0][0];
  }

 private:
  Backend backend_;
  std::optional<TemporaryDirectory> directory_;
  std::string location_;
};

}  // namespace report_server
