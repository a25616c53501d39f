#include "tools/report-server/record_store.h"

#include "tools/report-server/sqlite_record_store.h"

namespace report_server {

std::unique_ptr<RecordStore> OpenRecordStore(const std::string& database, RecordStore::Access access) {
  return std::make_unique<SqliteRecordStore>(database, access);
}

std::string DatabaseForDisplay(const std::string& database) { return database; }

}  // namespace report_server
