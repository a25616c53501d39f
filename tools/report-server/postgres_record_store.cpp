#include "tools/report-server/postgres_record_store.h"

#include <pqxx/except>
#include <pqxx/nontransaction>
#include <pqxx/prepared_statement>
#include <pqxx/result>
#include <pqxx/transaction>

#include <utility>

#include "tools/report-server/postgres_schema.h"
#include "tools/report-server/record_columns.h"

namespace report_server {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

struct Table {
  const char* name;
  const char* columns;  // as in record_columns.h, with the id first
  const char* next_ids;
  int width;  // columns per row, the id included
};

const Table kEvents = {"events", kEventColumnList, "SELECT nextval('events_id_seq') FROM generate_series(1, $1)",
                       kEventColumns + 1};
const Table kStages = {"stages", kStageColumnList, "SELECT nextval('stages_id_seq') FROM generate_series(1, $1)",
                       kStageColumns + 1};

// "INSERT INTO t (id, ...) VALUES ($1, ..., $w), ($w+1, ...)": only the
// number of placeholders depends on the batch; values are all parameters.
std::string MultiRowInsert(const Table& table, std::size_t rows) {
  std::string sql = std::string("INSERT INTO ") + table.name + " (id, " + table.columns + ") VALUES ";
  int parameter = 1;
  for (std::size_t row = 0; row < rows; ++row) {
    sql += row == 0 ? "(" : ", (";
    for (int column = 0; column < table.width; ++column) {
      if (column > 0) sql += ", ";
      sql += "$" + std::to_string(parameter++);
    }
    sql += ")";
  }
  return sql;
}

// Parameter texts for libpq; a missing one is SQL NULL.
class Parameters {
 public:
  void Add(std::int64_t number) { texts_.emplace_back(std::to_string(number)); }
  void Add(const ColumnValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return Add(*number);
    const auto& text = std::get<std::optional<std::string_view>>(value);
    texts_.emplace_back(text ? std::optional<std::string>(*text) : std::nullopt);
  }
  std::vector<const char*> Pointers() const {
    std::vector<const char*> pointers;
    for (const auto& text : texts_) pointers.push_back(text ? text->c_str() : nullptr);
    return pointers;
  }

 private:
  std::vector<std::optional<std::string>> texts_;
};

// Stores the reports of one table and writes their ids into ids.
void Insert(pqxx::work& transaction, const Table& table, const std::vector<const Report*>& reports,
            const std::vector<std::size_t>& positions, std::vector<std::int64_t>& ids) {
  if (positions.empty()) return;
  const auto fresh = transaction.exec_params(table.next_ids, static_cast<std::int64_t>(positions.size()));
  Parameters parameters;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const std::int64_t id = fresh[static_cast<int>(i)][0].as<std::int64_t>();
    ids[positions[i]] = id;
    parameters.Add(id);
    for (const ColumnValue& value : ColumnValues(*reports[positions[i]])) parameters.Add(value);
  }
  const auto pointers = parameters.Pointers();
  transaction.exec_params(MultiRowInsert(table, positions.size()), pqxx::prepare::make_dynamic_params(pointers));
}

template <typename Work>
auto Guarded(std::optional<pqxx::connection>& connection, Work&& work) {
  try {
    return work();
  } catch (const pqxx::broken_connection& error) {
    connection.reset();  // opened again on the next call
    throw StorageError(std::string("lost the PostgreSQL connection: ") + error.what());
  } catch (const pqxx::in_doubt_error& error) {
    connection.reset();
    throw StorageError(std::string("PostgreSQL commit in doubt: ") + error.what());
  } catch (const pqxx::failure& error) {
    throw StorageError(std::string("PostgreSQL: ") + error.what());
  }
}

}  // namespace

PostgresRecordStore::PostgresRecordStore(std::string url, Access access)
    : url_(std::move(url)), writable_(access == Access::kReadWrite) {
  Guarded(reader_, [&] {
    PreparePostgresSchema(Connected(reader_), writable_);
    return 0;
  });
}

pqxx::connection& PostgresRecordStore::Connected(std::optional<pqxx::connection>& connection) {
  if (!connection) {
    try {
      connection.emplace(url_);
    } catch (const pqxx::broken_connection& error) {
      // libpq's own message names the host and port, never the password.
      throw StorageError("cannot connect to " + DatabaseForDisplay(url_) + ": " + error.what());
    }
  }
  return *connection;
}

void PostgresRecordStore::AddDays(pqxx::connection& connection, const std::vector<const Report*>& reports) {
  for (const Report* report : reports) {
    const std::int64_t day = report->received_at / kSecondsPerDay;
    if (days_added_.count(day) != 0) continue;
    pqxx::work transaction(connection);
    transaction.exec_params("SELECT report_add_day($1)", day);
    transaction.commit();
    days_added_.insert(day);
  }
}

std::vector<std::int64_t> PostgresRecordStore::StoreAll(const std::vector<const Report*>& reports) {
  if (!writable_) throw StorageError("the database is open read-only");
  return Guarded(writer_, [&] {
    pqxx::connection& connection = Connected(writer_);
    AddDays(connection, reports);
    std::vector<std::size_t> events;
    std::vector<std::size_t> stages;
    for (std::size_t i = 0; i < reports.size(); ++i) {
      (std::holds_alternative<EventRecord>(reports[i]->record) ? events : stages).push_back(i);
    }
    std::vector<std::int64_t> ids(reports.size());
    pqxx::work transaction(connection);
    Insert(transaction, kEvents, reports, events, ids);
    Insert(transaction, kStages, reports, stages, ids);
    transaction.commit();
    return ids;
  });
}

std::vector<StoredRow> PostgresRecordStore::Read(const char* sql, const std::vector<std::int64_t>& parameters) {
  std::lock_guard lock(reader_mutex_);
  return Guarded(reader_, [&] {
    pqxx::nontransaction transaction(Connected(reader_));
    const auto result = transaction.exec_params(sql, pqxx::prepare::make_dynamic_params(parameters));
    std::vector<StoredRow> rows;
    for (const auto& found : result) {
      StoredRow& row = rows.emplace_back();
      for (const auto& field : found) row.emplace_back(field.is_null() ? "" : field.c_str());
    }
    return rows;
  });
}

}  // namespace report_server
