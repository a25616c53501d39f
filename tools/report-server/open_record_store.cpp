#include "tools/report-server/record_store.h"

#include <regex>

#include "tools/report-server/postgres_record_store.h"
#include "tools/report-server/sqlite_record_store.h"

namespace report_server {
namespace {

bool IsPostgresUrl(const std::string& database) {
  return database.rfind("postgresql://", 0) == 0 || database.rfind("postgres://", 0) == 0;
}

}  // namespace

std::unique_ptr<RecordStore> OpenRecordStore(const std::string& database, RecordStore::Access access) {
  if (IsPostgresUrl(database)) return std::make_unique<PostgresRecordStore>(database, access);
  return std::make_unique<SqliteRecordStore>(database, access);
}

std::string DatabaseForDisplay(const std::string& database) {
  if (!IsPostgresUrl(database)) return database;
  // postgresql://user:secret@host/db -> postgresql://user:***@host/db, and
  // likewise a password=... parameter.
  static const std::regex user_password(R"(^(postgres(?:ql)?://[^:@/?]*):[^@/?]*@)");
  static const std::regex password_parameter(R"(([?&]password=)[^&]*)", std::regex::icase);
  std::string shown = std::regex_replace(database, user_password, "$1:***@");
  return std::regex_replace(shown, password_parameter, "$1***");
}

}  // namespace report_server
