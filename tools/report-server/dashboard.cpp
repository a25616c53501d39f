/*
 * Answers GET requests for the dashboard from two sources: files built into the program, and
 * figures computed from the record store on each request. Get looks for an exact asset path first,
 * then for one of three JSON names, and returns nothing otherwise so that the caller can go on.
 * Figures turns the days parameter into a window of whole UTC days, and a builder for the chosen
 * name runs the queries and shapes the JSON.
 */
#include "tools/report-server/dashboard.h"

#include <charconv>
#include <ctime>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/report-server/dashboard_assets.h"
#include "tools/report-server/dashboard_figures.h"

namespace report_server {
namespace {

using nlohmann::json;

constexpr int kDefaultDays = 30;
constexpr int kMostDays = 366;

// The page runs only its own script and talks only to this server.
constexpr const char* kPagePolicy =
    "default-src 'none'; script-src 'self'; style-src 'self'; connect-src 'self'; img-src 'self';"
    " base-uri 'none'; form-action 'none'; frame-ancestors 'none'";

// Added to pages and figures alike; nosniff makes the browser keep to the declared content type.
void AddSafetyHeaders(HttpReply& reply) {
  reply.headers.emplace_back("Content-Security-Policy", kPagePolicy);
  reply.headers.emplace_back("X-Content-Type-Options", "nosniff");
  reply.headers.emplace_back("Referrer-Policy", "no-referrer");
}

// ?days=N; nothing when it is missing, malformed or out of range.
std::optional<int> DaysAsked(std::string_view query) {
  // Walks the pairs between ampersands, and the first one starting with "days=" decides. In
  // "a=1&days=7" the first pair ends at 3, the next starts at 4 and gives 7.
  for (std::size_t start = 0; start <= query.size();) {
    // For the last pair find returns npos, which min cuts down to the query's length; start then
    // moves past that length and ends the loop.
    const auto end = std::min(query.find('&', start), query.size());
    const std::string_view pair = query.substr(start, end - start);
    if (pair.rfind("days=", 0) == 0) {
      int days = 0;
      const auto [stop, error] = std::from_chars(pair.data() + 5, pair.data() + pair.size(), days);
      // The number must fill the whole value, so "days=7x" and "days=" are both refused.
      if (error != std::errc() || stop != pair.data() + pair.size() || days < 1 || days > kMostDays)
        return std::nullopt;
      return days;
    }
    start = end + 1;
  }
  // A query with no days pair gets the default; only a bad value gives nothing.
  return kDefaultDays;
}

// Includes both ends of the window, giving one label for each entry in a series' counts.
json DayTexts(DayWindow window) {
  json days = json::array();
  for (DayNumber day = window.first; day <= window.last; ++day) days.push_back(DayText(day));
  return days;
}

// Null in the JSON keeps "not known yet" apart from a count of zero.
json Optional(const std::optional<std::int64_t>& value) { return value ? json(*value) : json(nullptr); }

json EventsJson(RecordStore& store, DayWindow window) {
  json series = json::array();
  for (const NameSeries& one : EventsPerDay(store, window))
    series.push_back({{"name", one.name}, {"counts", one.counts}});
  return {{"days", DayTexts(window)}, {"series", series}};
}

json StagesJson(RecordStore& store, DayWindow window) {
  json stages = json::array();
  for (const StageFigures& stage : StageFunnel(store, window)) {
    stages.push_back({{"sid", stage.sid}, {"devices", stage.devices}, {"records", stage.records}});
  }
  return {{"from", DayText(window.first)}, {"to", DayText(window.last)}, {"stages", stages}};
}

json DevicesJson(RecordStore& store, DayWindow window) {
  json cohorts = json::array();
  for (const DeviceCohort& cohort : DeviceCohorts(store, window)) {
    cohorts.push_back({{"day", DayText(cohort.day)},
                       {"new_devices", cohort.new_devices},
                       {"day1_returned", Optional(cohort.day1_returned)},
                       {"day7_returned", Optional(cohort.day7_returned)}});
  }
  return {{"cohorts", cohorts}};
}

}  // namespace

Dashboard::Dashboard(RecordStore& store, Clock clock) : store_(store), clock_(std::move(clock)) {
  // An empty std::function throws when called, so the system clock fills in when none was given.
  if (!clock_) clock_ = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
}

std::optional<HttpReply> Dashboard::Get(std::string_view path, std::string_view query) {
  constexpr std::string_view kFigures = "/dashboard/";
  for (const DashboardAsset& asset : DashboardAssets()) {
    if (asset.path != path) continue;
    HttpReply reply(200, std::string(asset.content), std::string(asset.content_type));
    AddSafetyHeaders(reply);
    return reply;
  }
  // The length test comes before the subtraction, which would wrap around for a shorter path.
  if (path.rfind(kFigures, 0) == 0 && path.size() > 5 && path.substr(path.size() - 5) == ".json") {
    // Cuts away the prefix and ".json": "/dashboard/stages.json" has 22 characters, and 22 - 11 -
    // 5 leaves the 6 of "stages".
    const std::string_view which = path.substr(kFigures.size(), path.size() - kFigures.size() - 5);
    if (which == "events-per-day" || which == "stages" || which == "devices") return Figures(which, query);
  }
  return std::nullopt;
}

HttpReply Dashboard::Figures(std::string_view which, std::string_view query) {
  const auto days = DaysAsked(query);
  if (!days) return ErrorReply(400, "days must be a whole number from 1 to " + std::to_string(kMostDays));
  // Whole days since 1970 in UTC, so the window moves on at midnight UTC and not at local
  // midnight.
  const DayNumber today = clock_() / 86400;
  // Both ends count: days=1 gives today alone, days=30 today and the 29 days before it.
  const DayWindow window{today - *days + 1, today};
  try {
    // The last branch needs no test of its own because Get lets only the three known names
    // through.
    json figures = which == "events-per-day" ? EventsJson(store_, window)
                   : which == "stages"       ? StagesJson(store_, window)
                                             : DevicesJson(store_, window);
    // Names come from stored records and may hold invalid UTF-8. With replace, dump substitutes
    // such bytes; by default it would throw an exception that the handler below does not catch.
    HttpReply reply(200, figures.dump(-1, ' ', false, json::error_handler_t::replace));
    AddSafetyHeaders(reply);
    reply.headers.emplace_back("Cache-Control", "no-store");
    return reply;
  } catch (const StorageError& error) {
    // The database's own message goes to the log, while the client gets only a general one.
    std::cerr << "report-server: " << error.what() << '\n';
    return ErrorReply(500, "the figures could not be read");
  }
}

}  // namespace report_server
