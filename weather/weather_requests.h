#pragma once
// The HTTP requests of the weather service (five kinds on one path, told
// apart by token) and of the IP-location service. Addresses, application
// code, tokens and access key are settings; none of them may be logged.

#include <string>
#include <string_view>

#include "core/settings.h"
#include "platform/http/http_client.h"

namespace game {

enum class WeatherQueryKind { RealTime, Hour24, Air, Day15, Life };

inline constexpr std::string_view kWeatherQueryPath = "/whapi/json/alicityweather/condition";
inline constexpr std::string_view kWeatherFormContentType = "application/x-www-form-urlencoded;charset=UTF-8";
inline constexpr std::string_view kIpLocationPath = "/location/ip";

const std::string& TokenOf(const Settings::WeatherTokens& tokens, WeatherQueryKind kind);

// POST base + path, "Authorization: APPCODE <code>", the form
// cityId=<id>&token=<token> with both values percent-encoded (digit ids are
// unchanged by it).
platform::HttpRequest WeatherQueryRequest(const Settings::Weather& weather, WeatherQueryKind kind,
                                          const std::string& cityId);

// POST base + "/location/ip?ak=<key>&coor=bd09ll", no body.
platform::HttpRequest IpLocationRequest(const Settings::IpLocation& iplocation);

}  // namespace game
