#pragma once
// Where the accepted records are kept: an SQLite file or a PostgreSQL
// database, with the same tables ("events", "stages": one column per record
// member plus id, received_at, kind and the raw body). One writer stores
// batches; any thread may read.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tools/report-server/report_record.h"
#include "tools/report-server/storage_error.h"

namespace report_server {

using StoredRow = std::vector<std::string>;

class RecordStore {
 public:
  enum class Access {
    kReadWrite,  // creates the tables when missing
    kReadOnly,   // the tables must exist
  };

  virtual ~RecordStore() = default;

  // Stores every report in one durable transaction and returns their row
  // ids, in order. Called by one thread at a time. Throws StorageError, and
  // then none of them is stored.
  virtual std::vector<std::int64_t> StoreAll(const std::vector<const Report*>& reports) = 0;

  // Runs fixed read-only SQL whose parameters $1, $2, ... are integers and
  // returns every value as text. Any thread. Throws StorageError.
  virtual std::vector<StoredRow> Read(const char* sql, const std::vector<std::int64_t>& parameters) = 0;
};

// "postgresql://..." or "postgres://..." opens PostgreSQL; anything else is
// an SQLite file. Throws StorageError.
std::unique_ptr<RecordStore> OpenRecordStore(const std::string& database, RecordStore::Access access);

// The database named without any password it carries, for messages.
std::string DatabaseForDisplay(const std::string& database);

}  // namespace report_server
