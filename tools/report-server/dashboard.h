#pragma once
// The read-only dashboard for the people who run the game, served by the
// report server on its own address:
//   GET /                               the page
//   GET /dashboard/<file>               its script, style and chart library,
//                                       all built into the program
//   GET /dashboard/events-per-day.json, /dashboard/stages.json and
//       /dashboard/devices.json         the figures the charts draw
// The figures take ?days=N (1 to 366, default 30): the window ending today.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "tools/report-server/http_exchange.h"
#include "tools/report-server/record_store.h"

namespace report_server {

class Dashboard {
 public:
  // Seconds since 1970 UTC; the server's clock unless a test sets one.
  using Clock = std::function<std::int64_t()>;

  explicit Dashboard(RecordStore& store, Clock clock = {});

  // Nothing for a path that is not the dashboard's.
  std::optional<HttpReply> Get(std::string_view path, std::string_view query);

 private:
  HttpReply Figures(std::string_view which, std::string_view query);

  RecordStore& store_;
  Clock clock_;
};

}  // namespace report_server
