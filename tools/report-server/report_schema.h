#pragma once
// The tables of the report database and the checks made when it is opened.

#include "tools/report-server/sqlite_handle.h"

namespace report_server {

inline constexpr int kSchemaVersion = 1;

// Writable: switches the file to WAL and creates the tables in an empty file.
// Read-only: only checks. Either way a file that is not a report database of
// this version is refused with StorageError. Returns the schema version.
int PrepareSchema(SqliteConnection& connection, bool writable);

}  // namespace report_server
