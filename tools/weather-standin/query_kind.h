#pragma once
// The five kinds of weather query, told apart by the token in the request.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/settings.h"

namespace weatherstandin {

enum class QueryKind { Realtime, Hour24, Air, Day15, Life };

inline constexpr std::array kQueryKinds = {QueryKind::Realtime, QueryKind::Hour24, QueryKind::Air, QueryKind::Day15,
                                           QueryKind::Life};

// "realtime", "hour24", "air", "day15", "life": the names of the token settings.
std::string_view QueryKindName(QueryKind kind);
std::optional<QueryKind> QueryKindNamed(std::string_view name);

// What a caller must present: the application code, one token per kind and
// the IP-location access key. Secrets: never logged.
struct ServiceKeys {
  std::string appCode;
  std::array<std::string, kQueryKinds.size()> tokens;  // indexed by QueryKind
  std::string ak;

  std::string& Token(QueryKind kind) { return tokens[static_cast<std::size_t>(kind)]; }
  const std::string& Token(QueryKind kind) const { return tokens[static_cast<std::size_t>(kind)]; }
  // The kind whose token this is.
  std::optional<QueryKind> KindOfToken(std::string_view token) const;
};

ServiceKeys ServiceKeysFrom(const game::Settings& settings);

// Throws std::invalid_argument when a key is empty or two tokens are equal
// (the kinds could not be told apart). The message names the keys only.
void CheckServiceKeys(const ServiceKeys& keys);

}  // namespace weatherstandin
