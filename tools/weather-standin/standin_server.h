#pragma once
// The HTTP server: the weather query, the IP lookup and the control
// endpoints the tests use to switch faults, freeze the clock, move the IP
// city and read the request log.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/date_time.h"
#include "tools/weather-standin/city_table.h"
#include "tools/weather-standin/faults.h"
#include "tools/weather-standin/ip_location.h"
#include "tools/weather-standin/query_kind.h"

namespace weatherstandin {

struct StandinConfig {
  std::string host = "127.0.0.1";
  int port = 8787;  // 0: any free port
  ServiceKeys keys;
  CityTable cities;
  IpCity ipCity;
  std::optional<platform::DateTime> frozenNow;
  std::vector<std::pair<FaultTarget, Fault>> faults;
  bool quiet = false;  // no line per request on standard error
};

class StandinServer {
 public:
  explicit StandinServer(StandinConfig config);
  ~StandinServer();
  StandinServer(const StandinServer&) = delete;
  StandinServer& operator=(const StandinServer&) = delete;

  // Binds the address and returns the port bound. Throws std::runtime_error.
  int Bind();
  // Answers requests until Stop; false when serving failed.
  bool Serve();
  // From any thread; also cuts short the delays of waiting requests.
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace weatherstandin
