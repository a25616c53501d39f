#pragma once
// The tables of the report database and the checks made when it is opened.

#include "tools/report-server/sqlite_handle.h"

namespace report_server {

inline constexpr int kSchemaVersion = 2;

// Writable: switches the file to WAL, creates the tables in an empty file
// and brings a version-1 file up to date. Read-only: only checks (a
// version-1 file reads the same, only slower). Either way a file that is not a report database of
// this version is refused with StorageError. Returns the schema version.
int PrepareSchema(SqliteConnection& connection, bool writable);

}  // namespace report_server
