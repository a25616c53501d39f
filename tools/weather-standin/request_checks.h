#pragma once
// Checks of incoming requests against the documented forms. A request that
// does not have the form the real services expect is refused, so a client
// that sends the wrong thing finds out here and not in production.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/weather-standin/city_table.h"
#include "tools/weather-standin/ip_location.h"
#include "tools/weather-standin/query_kind.h"

namespace weatherstandin {

struct Refusal {
  int status;           // HTTP status
  std::string outcome;  // a few words for the request log, never a secret
  std::string body;     // JSON text
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

// key=value pairs joined by "&", percent-decoded ("+" is a space). Nothing
// when a pair has no "=" or an escape is broken.
std::optional<FormFields> ParseForm(std::string_view text);

struct CheckedWeatherRequest {
  std::optional<QueryKind> kind;  // from the token, also when refused
  std::string cityId;             // as sent, also when refused
  const Place* place = nullptr;   // set when accepted
  std::optional<Refusal> refusal;
};

// In this order: the header "Authorization: APPCODE <code>" (401), a form
// body (content type application/x-www-form-urlencoded, UTF-8), exactly the
// fields cityId and token in that order, a known token, a known city id (400).
CheckedWeatherRequest CheckWeatherRequest(const ServiceKeys& keys, const CityTable& cities,
                                          std::string_view authorization, std::string_view contentType,
                                          std::string_view body);

struct CheckedIpRequest {
  Coordinates coordinates = Coordinates::Mercator;
  std::optional<Refusal> refusal;
};

// target: the request target, path and query ("/location/ip?ak=...&coor=bd09ll").
// The query may hold only ak and then coor, and there is no body (400
// otherwise). A missing or wrong ak is refused the way the service does it:
// HTTP 200 with an error status.
CheckedIpRequest CheckIpRequest(const ServiceKeys& keys, std::string_view target, std::string_view body);

}  // namespace weatherstandin
