#pragma once
// Records on known days before today, stored straight into a test
// database, and the figures the dashboard must show for them:
//   device A: new 8 days ago, back 7 days ago (day 1) and yesterday (day 7)
//   device B: new 8 days ago, back yesterday (day 7)
//   device C: new 8 days ago, never back
//   device D: new yesterday, back today (day 1)
//   device E: new today
// Stage records (sid: devices, records): "1": A B C D, 5 (A twice);
// "2": A B, 2; "10": A, 1.

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "support/report_bodies.h"
#include "support/test_database.h"
#include "tools/report-server/dashboard_figures.h"
#include "tools/report-server/record_store.h"
#include "tools/report-server/report_parser.h"

namespace report_server {

struct FixtureRecord {
  int days_ago;
  std::string uid;
  bool stage;
  std::string name;  // event name or sid
};

inline std::vector<FixtureRecord> DashboardFixtureRecords() {
  return {
      {8, "A", false, "启动"},
      {8, "B", false, "启动"},
      {8, "C", false, "启动"},
      {8, "A", false, "合成_新手引导1"},
      {8, "A", true, "1"},
      {8, "B", true, "1"},
      {8, "C", true, "1"},
      {7, "A", false, "启动"},
      {7, "A", true, "1"},
      {7, "A", true, "2"},
      {1, "A", false, "启动"},
      {1, "B", false, "启动"},
      {1, "B", true, "2"},
      {1, "D", false, "启动"},
      {1, "D", false, "合成_新手引导1"},
      {1, "A", true, "10"},
      {0, "D", false, "启动"},
      {0, "D", true, "1"},
      {0, "E", false, "启动"},
  };
}

inline std::int64_t TodayNumber() { return static_cast<std::int64_t>(std::time(nullptr)) / 86400; }

// The last days of a window, oldest first, ending today ("2024-01-31").
inline std::vector<std::string> LastDays(int count) {
  std::vector<std::string> days;
  for (int ago = count - 1; ago >= 0; --ago) days.push_back(DayText(TodayNumber() - ago));
  return days;
}

// Stores the records, each at noon UTC of its day.
inline void FillDashboardFixture(const TestDatabase& database) {
  const auto store = OpenRecordStore(database.Location(), RecordStore::Access::kReadWrite);
  std::vector<Report> reports;
  for (const FixtureRecord& record : DashboardFixtureRecords()) {
    auto json = record.stage ? StageJson(record.name) : NeedSendJson(record.name);
    json["uid"] = record.uid;
    reports.push_back(ParseReport(record.stage ? StageBody(json) : EventBody(json)));
    reports.back().received_at = (TodayNumber() - record.days_ago) * 86400 + 43200;
  }
  std::vector<const Report*> batch;
  for (const Report& report : reports) batch.push_back(&report);
  store->StoreAll(batch);
}

}  // namespace report_server
