#pragma once
// Faults the tests switch on: an error status, a delay, a body cut short, an
// answer without its data, or failing the next N requests. A fault is set per
// target (one query kind, the IP lookup, or all requests).

#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "tools/weather-standin/query_kind.h"

namespace weatherstandin {

enum class FaultTarget { All, Realtime, Hour24, Air, Day15, Life, Ip };

// "all", the query kind names, "ip".
std::string_view FaultTargetName(FaultTarget target);
std::optional<FaultTarget> FaultTargetNamed(std::string_view name);
FaultTarget TargetOf(QueryKind kind);

struct Fault {
  int status = 0;            // answer every request with this HTTP status; 0: no
  int delayMs = 0;           // wait this long before answering
  bool malformed = false;    // send the JSON cut short
  bool missingData = false;  // leave out "data" (the IP answer: "content")
  int failFirst = 0;         // the next N requests fail with failStatus, then it heals
  int failStatus = 500;

  friend bool operator==(const Fault&, const Fault&) = default;
};

class FaultError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// "status=500,delay-ms=200,malformed,missing-data,fail-first=3,fail-status=503"
// (any of them, any order). Throws FaultError.
Fault ParseFaultSwitches(std::string_view switches);
// "TARGET:SPEC", as given to --fault. Throws FaultError.
std::pair<FaultTarget, Fault> ParseFaultFlag(std::string_view flag);

// {"status", "delay_ms", "malformed", "missing_data", "fail_first",
// "fail_status"}, every key optional. Throws FaultError.
Fault FaultFromJson(const nlohmann::json& json);
nlohmann::json FaultToJson(const Fault& fault);

// What one request meets.
struct FaultOutcome {
  int delayMs = 0;
  std::optional<int> failStatus;
  bool failFirst = false;  // failStatus comes from fail-first
  bool malformed = false;
  bool missingData = false;
};

// The faults in force; shared by the server's threads.
class FaultBoard {
 public:
  void Set(FaultTarget target, const Fault& fault);
  void Clear(FaultTarget target);
  void ClearAll();

  // The target's own fault, or else the one set for all requests. Each call
  // counts one request against fail-first.
  FaultOutcome Meet(FaultTarget target);

  // {"day15": {...}, ...}: the faults in force, with fail-first counts left.
  nlohmann::json Describe() const;

 private:
  mutable std::mutex mutex_;
  std::map<FaultTarget, Fault> faults_;
};

}  // namespace weatherstandin
