/*
 * Counts the stored records per event name and per stage sid with one grouped query per table,
 * turning the text values the store returns back into integers.
 */
#include "tools/report-server/record_summary.h"

namespace report_server {
namespace {

void ReadCounts(RecordStore& store, const char* sql, std::map<std::string, std::int64_t>& counts) {
  for (const StoredRow& row : store.Read(sql, {})) counts[row.at(0)] = std::stoll(row.at(1));
}

}  // namespace

RecordSummary Summarise(RecordStore& store) {
  RecordSummary summary;
  ReadCounts(store, "SELECT name, count(*) FROM events GROUP BY name", summary.events);
  ReadCounts(store, "SELECT sid, count(*) FROM stages GROUP BY sid", summary.stages);
  return summary;
}

}  // namespace report_server
