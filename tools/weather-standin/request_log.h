#pragma once
// The requests the service has answered, for tests to count and inspect
// ("the 15-day query was asked three times, twice refused"). Holds no secret:
// no header, token or key is kept.

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace weatherstandin {

struct LoggedRequest {
  std::string at;                   // service clock, yyyy-MM-dd HH:mm:ss
  std::string service;              // "weather" or "ip"
  std::optional<std::string> kind;  // query kind name, when the token was known
  std::string cityId;               // weather queries: as sent
  int status;                       // HTTP status answered
  std::string outcome;              // "answered", "wrong app code", "fault status" ...
};

class RequestLog {
 public:
  // Keeps the latest entries only, so a long-running service stays small.
  explicit RequestLog(std::size_t capacity = 10000) : capacity_(capacity) {}

  void Add(LoggedRequest entry);
  void Clear();
  nlohmann::json Describe() const;  // oldest first

 private:
  mutable std::mutex mutex_;
  std::deque<LoggedRequest> entries_;
  std::size_t capacity_;
};

}  // namespace weatherstandin
