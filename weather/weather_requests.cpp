/*
 * Builds the weather and IP-location requests from settings without sending them. A weather query
 * picks its token by kind through TokenOf; path, headers and form layout are the same for all
 * kinds.
 */
#include "weather/weather_requests.h"

#include "platform/runtime/failure.h"

namespace game {

// Returns a reference into tokens, so the settings must outlive its use.
const std::string& TokenOf(const Settings::WeatherTokens& tokens, WeatherQueryKind kind) {
  switch (kind) {
    case WeatherQueryKind::RealTime: return tokens.realtime;
    case WeatherQueryKind::Hour24: return tokens.hour24;
    case WeatherQueryKind::Air: return tokens.air;
    case WeatherQueryKind::Day15: return tokens.day15;
    case WeatherQueryKind::Life: return tokens.life;
  }
  // Reached only when kind holds a value outside the five enumerators, for instance after a cast.
  throw platform::ProgrammingError("unknown weather query kind");
}

platform::HttpRequest WeatherQueryRequest(const Settings::Weather& weather, WeatherQueryKind kind,
                                          const std::string& cityId) {
  platform::HttpRequest request;
  request.method = "POST";
  request.url = platform::JoinUrl(weather.base_url, std::string(kWeatherQueryPath));
  request.headers.emplace_back("Authorization", "APPCODE " + weather.app_code);
  // Without encoding, an & or = inside a value would break the form apart.
  request.body =
      "cityId=" + platform::FormEncode(cityId) + "&token=" + platform::FormEncode(TokenOf(weather.tokens, kind));
  request.content_type = kWeatherFormContentType;
  return request;
}

platform::HttpRequest IpLocationRequest(const Settings::IpLocation& iplocation) {
  platform::HttpRequest request;
  request.method = "POST";
  // The key becomes part of the URL, so logging the URL would log the key.
  request.url = platform::JoinUrl(iplocation.base_url, std::string(kIpLocationPath)) +
                "?ak=" + platform::FormEncode(iplocation.ak) + "&coor=bd09ll";
  return request;
}

}  // namespace game
