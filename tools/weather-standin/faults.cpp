/*
 * Turns fault descriptions, given as command-line switches or as JSON, into checked Fault values,
 * stores them per target and tells each request which fault it meets. Both parsers start from a
 * default Fault, so whatever is left out keeps its default, and both finish with the same range
 * check. The board guards its map with one mutex, since meeting a fault also counts it down.
 */
#include "tools/weather-standin/faults.h"

#include <array>
#include <charconv>
#include <string>

namespace weatherstandin {
namespace {

// FaultTargetNamed searches this list, so a new target has to be added here as well as in
// FaultTargetName before its name is recognised.
constexpr std::array kTargets = {FaultTarget::All,   FaultTarget::Realtime, FaultTarget::Hour24, FaultTarget::Air,
                                 FaultTarget::Day15, FaultTarget::Life,     FaultTarget::Ip};

// 10 * 60 * 1000 is 600000, the figure the message in CheckFault spells out; the two must change
// together.
constexpr int kLongestDelayMs = 10 * 60 * 1000;

// from_chars stops at the first character that is not part of the number, so the end is compared
// as well: "12x" is refused, not read as 12. A value too large for int comes back as an error. A
// negative number passes here and is left to the range check.
int ParseInteger(std::string_view text, std::string_view what) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) {
    throw FaultError(std::string(what) + " must be a whole number, not \"" + std::string(text) + "\"");
  }
  return value;
}

void CheckStatus(int status, std::string_view what) {
  if (status < 100 || status > 599) throw FaultError(std::string(what) + " must be an HTTP status from 100 to 599");
}

// A status of 0 means no forced status and skips the check. failStatus is checked even when
// failFirst is 0, so a bad value is refused although nothing would send it yet.
void CheckFault(const Fault& fault) {
  if (fault.status != 0) CheckStatus(fault.status, "status");
  CheckStatus(fault.failStatus, "fail-status");
  if (fault.delayMs < 0 || fault.delayMs > kLongestDelayMs) throw FaultError("delay-ms must be from 0 to 600000");
  if (fault.failFirst < 0) throw FaultError("fail-first must not be negative");
}

}  // namespace

// The query targets borrow their names from QueryKindName, so a fault target and its query kind
// are spelt alike.
std::string_view FaultTargetName(FaultTarget target) {
  switch (target) {
    case FaultTarget::All: return "all";
    case FaultTarget::Realtime: return QueryKindName(QueryKind::Realtime);
    case FaultTarget::Hour24: return QueryKindName(QueryKind::Hour24);
    case FaultTarget::Air: return QueryKindName(QueryKind::Air);
    case FaultTarget::Day15: return QueryKindName(QueryKind::Day15);
    case FaultTarget::Life: return QueryKindName(QueryKind::Life);
    case FaultTarget::Ip: return "ip";
  }
  return "";
}

std::optional<FaultTarget> FaultTargetNamed(std::string_view name) {
  for (FaultTarget target : kTargets) {
    if (FaultTargetName(target) == name) return target;
  }
  return std::nullopt;
}

FaultTarget TargetOf(QueryKind kind) {
  switch (kind) {
    case QueryKind::Realtime: return FaultTarget::Realtime;
    case QueryKind::Hour24: return FaultTarget::Hour24;
    case QueryKind::Air: return FaultTarget::Air;
    case QueryKind::Day15: return FaultTarget::Day15;
    case QueryKind::Life: return FaultTarget::Life;
  }
  return FaultTarget::All;
}

// Takes one comma-separated item per turn. For "status=500,malformed" the first turn reads
// "status=500" and drops it with its comma; the second finds no comma, reads the rest and ends the
// loop. A trailing comma leaves an empty item, which is refused as unknown. When a switch is
// repeated, the last value wins.
Fault ParseFaultSwitches(std::string_view switches) {
  Fault fault;
  if (switches.empty()) throw FaultError("a fault needs at least one switch");
  while (true) {
    const auto comma = switches.find(',');
    const std::string_view item = switches.substr(0, comma);
    const auto equals = item.find('=');
    const std::string_view name = item.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? std::string_view() : item.substr(equals + 1);
    // The value is empty both for "malformed" and for "malformed=", so the presence of the equals
    // sign is kept separately; the second form is refused.
    const bool hasValue = equals != std::string_view::npos;
    if (name == "malformed" && !hasValue) fault.malformed = true;
    else if (name == "missing-data" && !hasValue) fault.missingData = true;
    else if (name == "status" && hasValue) fault.status = ParseInteger(value, "status");
    else if (name == "delay-ms" && hasValue) fault.delayMs = ParseInteger(value, "delay-ms");
    else if (name == "fail-first" && hasValue) fault.failFirst = ParseInteger(value, "fail-first");
    else if (name == "fail-status" && hasValue) fault.failStatus = ParseInteger(value, "fail-status");
    else throw FaultError("unknown fault switch \"" + std::string(item) + "\"");
    if (comma == std::string_view::npos) break;
    switches.remove_prefix(comma + 1);
  }
  // Ranges are checked once the whole list is read, so the order of the switches does not matter.
  CheckFault(fault);
  return fault;
}

std::pair<FaultTarget, Fault> ParseFaultFlag(std::string_view flag) {
  // Only the first colon splits the flag: "day15:status=500" gives the target "day15" and the
  // switches "status=500". With nothing after the colon, ParseFaultSwitches throws.
  const auto colon = flag.find(':');
  if (colon == std::string_view::npos) throw FaultError("a fault is TARGET:SWITCHES, as in day15:status=500");
  const auto target = FaultTargetNamed(flag.substr(0, colon));
  if (!target) {
    throw FaultError("unknown fault target \"" + std::string(flag.substr(0, colon)) +
                     "\" (all, realtime, hour24, air, day15, life or ip)");
  }
  return {*target, ParseFaultSwitches(flag.substr(colon + 1))};
}

Fault FaultFromJson(const nlohmann::json& json) {
  if (!json.is_object()) throw FaultError("a fault must be a JSON object");
  Fault fault;
  for (const auto& [key, value] : json.items()) {
    // The two helpers check the JSON type before converting, so 500.0 or "500" is refused for a
    // whole-number key instead of being coerced.
    const auto integer = [&](int& field) {
      if (!value.is_number_integer()) throw FaultError("\"" + key + "\" must be a whole number");
      field = value.get<int>();
    };
    const auto flag = [&](bool& field) {
      if (!value.is_boolean()) throw FaultError("\"" + key + "\" must be true or false");
      field = value.get<bool>();
    };
    if (key == "status") integer(fault.status);
    else if (key == "delay_ms") integer(fault.delayMs);
    else if (key == "fail_first") integer(fault.failFirst);
    else if (key == "fail_status") integer(fault.failStatus);
    else if (key == "malformed") flag(fault.malformed);
    else if (key == "missing_data") flag(fault.missingData);
    else throw FaultError("unknown fault key \"" + key + "\"");
  }
  CheckFault(fault);
  return fault;
}

nlohmann::json FaultToJson(const Fault& fault) {
  return {{"status", fault.status},        {"delay_ms", fault.delayMs},
          {"malformed", fault.malformed},  {"missing_data", fault.missingData},
          {"fail_first", fault.failFirst}, {"fail_status", fault.failStatus}};
}

// Replaces the target's whole fault, including what was left of its fail-first count, so setting
// the same fault again starts the count afresh.
void FaultBoard::Set(FaultTarget target, const Fault& fault) {
  std::lock_guard lock(mutex_);
  faults_[target] = fault;
}

void FaultBoard::Clear(FaultTarget target) {
  std::lock_guard lock(mutex_);
  faults_.erase(target);
}

void FaultBoard::ClearAll() {
  std::lock_guard lock(mutex_);
  faults_.clear();
}

// A target's own fault replaces the one for all requests; the two are not merged. With a 200 ms
// delay on all and status 500 on day15, a day15 request gets the 500 without the delay. A
// fail-first count set on all is shared by every target that has no fault of its own.
FaultOutcome FaultBoard::Meet(FaultTarget target) {
  std::lock_guard lock(mutex_);
  auto found = faults_.find(target);
  if (found == faults_.end()) found = faults_.find(FaultTarget::All);
  if (found == faults_.end()) return {};
  Fault& fault = found->second;
  FaultOutcome outcome{fault.delayMs, std::nullopt, false, fault.malformed, fault.missingData};
  // Fail-first takes precedence over the standing status. With failFirst 2, failStatus 503 and
  // status 500, two requests get 503 and later ones 500. A used-up fault stays in the map, so its
  // delay and body switches still apply and it still hides the fault for all.
  if (fault.failFirst > 0) {
    --fault.failFirst;
    outcome.failStatus = fault.failStatus;
    outcome.failFirst = true;
  } else if (fault.status != 0) {
    outcome.failStatus = fault.status;
  }
  return outcome;
}

nlohmann::json FaultBoard::Describe() const {
  std::lock_guard lock(mutex_);
  // Starting from an explicit object makes an empty board come out as {} and not as null.
  nlohmann::json described = nlohmann::json::object();
  for (const auto& [target, fault] : faults_) described[std::string(FaultTargetName(target))] = FaultToJson(fault);
  return described;
}

}  // namespace weatherstandin
