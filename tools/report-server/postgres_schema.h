#pragma once
// The report tables in PostgreSQL, partitioned by day, and the function
// report_add_day(day) that adds a day's partitions.

#include <pqxx/connection>

#include "tools/report-server/storage_error.h"

namespace report_server {

inline constexpr int kPostgresSchemaVersion = 1;

// Writable: creates what is missing (safe for several instances at once).
// Read-only: only checks. Throws StorageError for a database that holds
// other report tables than these, or pqxx errors.
void PreparePostgresSchema(pqxx::connection& connection, bool writable);

}  // namespace report_server
