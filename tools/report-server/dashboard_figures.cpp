/*
 * Computes the dashboard's figures by letting SQL group and count the stored records, then
 * arranging the rows in C++. Days are whole numbers counted from 1970 in UTC, and a window
 * includes both its first and its last day. Rows come back as text and are converted here. Days
 * without records produce no row, so the per-day results are sized from the window and start out
 * filled with zeros or, for return counts not yet known, with nothing.
 */
#include "tools/report-server/dashboard_figures.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

namespace report_server {
namespace {

// The queries spell out the same number, so both must agree for rows to fall inside the window.
constexpr std::int64_t kSecondsPerDay = 86400;

// The same SQL for SQLite and PostgreSQL: days are integer divisions of
// the receiving time, and $1, $2 bound as integers.
constexpr const char* kEventsPerDay =
    "SELECT received_at / 86400, name, count(*) FROM events"
    " WHERE received_at >= $1 AND received_at < $2 GROUP BY received_at / 86400, name";

// Counts each device once per stage however often it reports, next to the number of records.
constexpr const char* kStages =
    "SELECT sid, count(DISTINCT uid), count(*) FROM stages"
    " WHERE received_at >= $1 AND received_at < $2 GROUP BY sid";

// A device's first day is over everything it ever sent, so that one seen
// before the window is not new inside it.
constexpr const char* kCohorts =
    "WITH seen AS (SELECT uid, received_at / 86400 AS day FROM events"
    "              UNION SELECT uid, received_at / 86400 AS day FROM stages),"
    " first_seen AS (SELECT uid, min(day) AS first_day FROM seen GROUP BY uid)"
    " SELECT f.first_day, count(DISTINCT f.uid),"
    "  count(DISTINCT CASE WHEN s.day = f.first_day + 1 THEN f.uid END),"
    "  count(DISTINCT CASE WHEN s.day = f.first_day + 7 THEN f.uid END)"
    " FROM first_seen f JOIN seen s ON s.uid = f.uid"
    " WHERE f.first_day >= $1 AND f.first_day <= $2 GROUP BY f.first_day";

// The second bound is the start of the day after the window, matching the "<" in the queries: days
// 1 to 2 become 86400 and 259200.
std::vector<std::int64_t> Seconds(DayWindow window) {
  return {window.first * kSecondsPerDay, (window.last + 1) * kSecondsPerDay};
}

// The day must not lie before the window, or the unsigned result becomes huge. The queries' bounds
// ensure that for the rows read here.
std::size_t DayIndex(DayWindow window, DayNumber day) { return static_cast<std::size_t>(day - window.first); }

std::size_t DayCount(DayWindow window) { return static_cast<std::size_t>(window.last - window.first + 1); }

// Digits compare as numbers and come before other text.
bool NaturallyBefore(const std::string& a, const std::string& b) {
  const auto is_number = [](const std::string& text) {
    // Fewer than 19 digits fit in 64 bits, so stoll cannot throw on a text accepted here.
    return !text.empty() && text.size() < 19 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  // Puts "9" before "10". Equal values such as "07" and "7" fall back to text order, so different
  // ids never tie.
  if (is_number(a) && is_number(b)) return std::stoll(a) != std::stoll(b) ? std::stoll(a) < std::stoll(b) : a < b;
  if (is_number(a) != is_number(b)) return is_number(a);
  return a < b;
}

}  // namespace

std::vector<NameSeries> EventsPerDay(RecordStore& store, DayWindow window) {
  std::map<std::string, std::vector<std::int64_t>> by_name;
  for (const StoredRow& row : store.Read(kEventsPerDay, Seconds(window))) {
    auto& counts = by_name[row.at(1)];
    // Fills a new name's counts with zeros; for later rows of that name the size is already right
    // and nothing changes.
    counts.resize(DayCount(window));
    counts[DayIndex(window, std::stoll(row.at(0)))] = std::stoll(row.at(2));
  }
  std::vector<NameSeries> series;
  for (auto& [name, counts] : by_name) series.push_back({name, std::move(counts)});
  const auto total = [](const NameSeries& one) {
    std::int64_t sum = 0;
    for (const auto count : one.counts) sum += count;
    return sum;
  };
  // Largest total first. The map delivered the names in order and the sort is stable, so equal
  // totals stay sorted by name.
  std::stable_sort(series.begin(), series.end(),
                   [&](const NameSeries& a, const NameSeries& b) { return total(a) > total(b); });
  return series;
}

std::vector<StageFigures> StageFunnel(RecordStore& store, DayWindow window) {
  std::vector<StageFigures> stages;
  for (const StoredRow& row : store.Read(kStages, Seconds(window))) {
    stages.push_back({row.at(0), std::stoll(row.at(1)), std::stoll(row.at(2))});
  }
  std::sort(stages.begin(), stages.end(),
            [](const StageFigures& a, const StageFigures& b) { return NaturallyBefore(a.sid, b.sid); });
  return stages;
}

std::vector<DeviceCohort> DeviceCohorts(RecordStore& store, DayWindow window) {
  // Every day of the window gets an entry, even when no device was new on it.
  std::vector<DeviceCohort> cohorts(DayCount(window));
  for (std::size_t i = 0; i < cohorts.size(); ++i) {
    DeviceCohort& cohort = cohorts[i];
    cohort.day = window.first + static_cast<DayNumber>(i);
    // A return count exists only if the day of return lies within the window. For days 100 to 106,
    // day 106 has no day-1 count, and none has a day-7 count, as 100 + 7 is past the end.
    if (cohort.day + 1 <= window.last) cohort.day1_returned = 0;
    if (cohort.day + 7 <= window.last) cohort.day7_returned = 0;
  }
  // Bound as day numbers, not seconds, and the query includes the second one.
  for (const StoredRow& row : store.Read(kCohorts, {window.first, window.last})) {
    DeviceCohort& cohort = cohorts[DayIndex(window, std::stoll(row.at(0)))];
    cohort.new_devices = std::stoll(row.at(1));
    // Keeps the count empty where the loop above left it so, instead of showing the query's number
    // for a day beyond the window.
    if (cohort.day1_returned) cohort.day1_returned = std::stoll(row.at(2));
    if (cohort.day7_returned) cohort.day7_returned = std::stoll(row.at(3));
  }
  return cohorts;
}

// Day 0 gives 1970-01-01 and day 20000 gives 2024-10-04.
std::string DayText(DayNumber day) {
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()));
  return text;
}

}  // namespace report_server
