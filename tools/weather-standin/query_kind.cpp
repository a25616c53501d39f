/*
 * Ties the query kinds to their names and tokens, and fills and checks the set of service keys.
 * Names and tokens are resolved back to a kind by trying each entry of kQueryKinds, so a kind
 * absent from that list is never found. The token decides the kind, which is why the check insists
 * that tokens differ.
 */
#include "tools/weather-standin/query_kind.h"

#include <stdexcept>

namespace weatherstandin {

std::string_view QueryKindName(QueryKind kind) {
  switch (kind) {
    case QueryKind::Realtime: return "realtime";
    case QueryKind::Hour24: return "hour24";
    case QueryKind::Air: return "air";
    case QueryKind::Day15: return "day15";
    case QueryKind::Life: return "life";
  }
  return "";
}

std::optional<QueryKind> QueryKindNamed(std::string_view name) {
  for (QueryKind kind : kQueryKinds) {
    if (QueryKindName(kind) == name) return kind;
  }
  return std::nullopt;
}

// An empty token matches nothing, even when a kind's own token is still empty.
std::optional<QueryKind> ServiceKeys::KindOfToken(std::string_view token) const {
  for (QueryKind kind : kQueryKinds) {
    if (!token.empty() && Token(kind) == token) return kind;
  }
  return std::nullopt;
}

// Copies without checking, so the caller can still override values before calling
// CheckServiceKeys.
ServiceKeys ServiceKeysFrom(const game::Settings& settings) {
  ServiceKeys keys;
  keys.appCode = settings.weather.app_code;
  keys.Token(QueryKind::Realtime) = settings.weather.tokens.realtime;
  keys.Token(QueryKind::Hour24) = settings.weather.tokens.hour24;
  keys.Token(QueryKind::Air) = settings.weather.tokens.air;
  keys.Token(QueryKind::Day15) = settings.weather.tokens.day15;
  keys.Token(QueryKind::Life) = settings.weather.tokens.life;
  keys.ak = settings.iplocation.ak;
  return keys;
}

void CheckServiceKeys(const ServiceKeys& keys) {
  if (keys.appCode.empty()) throw std::invalid_argument("the application code is empty");
  if (keys.ak.empty()) throw std::invalid_argument("the IP-location access key is empty");
  for (QueryKind kind : kQueryKinds) {
    const std::string name(QueryKindName(kind));
    if (keys.Token(kind).empty()) throw std::invalid_argument("the " + name + " token is empty");
    for (QueryKind other : kQueryKinds) {
      // Comparing only with later kinds visits each pair once and keeps a kind from being compared
      // with itself.
      if (other > kind && keys.Token(other) == keys.Token(kind)) {
        throw std::invalid_argument("the " + name + " and " + std::string(QueryKindName(other)) +
                                    " tokens are equal, so the two kinds cannot be told apart");
      }
    }
  }
}

}  // namespace weatherstandin
