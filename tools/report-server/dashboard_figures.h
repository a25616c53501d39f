#pragma once
// The figures behind the dashboard, read from the record store over a
// window of whole days (UTC, by the server's receiving clock) that ends
// with today:
//   - events per day, by event name;
//   - the stage records (the level funnel): devices and records per sid;
//   - new devices per day (a device is a "uid", new on the first day it
//     sent anything) and how many of them came back on day 1 and day 7.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/report-server/record_store.h"

namespace report_server {

// Whole days since 1970-01-01 UTC.
using DayNumber = std::int64_t;

struct DayWindow {
  DayNumber first = 0;  // inclusive
  DayNumber last = 0;   // inclusive: today
};

struct NameSeries {
  std::string name;
  std::vector<std::int64_t> counts;  // one per day of the window
};

struct StageFigures {
  std::string sid;
  std::int64_t devices = 0;
  std::int64_t records = 0;
};

struct DeviceCohort {
  DayNumber day = 0;
  std::int64_t new_devices = 0;
  // Nothing while that day has not come yet.
  std::optional<std::int64_t> day1_returned;
  std::optional<std::int64_t> day7_returned;
};

// Series in order of their totals, largest first (ties by name).
std::vector<NameSeries> EventsPerDay(RecordStore& store, DayWindow window);
// Stages in natural order of their sid ("2" before "10").
std::vector<StageFigures> StageFunnel(RecordStore& store, DayWindow window);
// One cohort per day of the window, days without new devices included.
std::vector<DeviceCohort> DeviceCohorts(RecordStore& store, DayWindow window);

// "2024-01-31"
std::string DayText(DayNumber day);

}  // namespace report_server
