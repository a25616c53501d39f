// The requests of the weather and IP-location services, as the services
// expect them.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/settings.h"
#include "weather/weather_requests.h"

namespace game {
namespace {

using Headers = std::vector<std::pair<std::string, std::string>>;

// Builds the HTTP requests for five kinds of weather query and for the IP-location query, and
// compares their parts with exact strings. Each test starts from settings filled in by hand; the
// weather tests share the value built here. The kind of query decides the token alone, while URL,
// header, city id and content type stay the same across kinds.
game::Settings::Weather Weather() {
  game::Settings::Weather weather;
  // The base ends in a slash, yet the expected URL has just one before "whapi", so joining must
  // not double it.
  weather.base_url = "http://weather.test:8787/";
  weather.app_code = "00112233445566778899aabbccddeeff";
  // Filled in by position, so the order matters: two swapped tokens would fail the loop over the
  // kinds.
  weather.tokens = {"realtime0", "hour240", "air0", "day150", "life0"};
  return weather;
}

TEST(WeatherRequests, EachKindPostsTheSameFormWithItsToken) {
  const std::vector<std::pair<WeatherQueryKind, const char*>> kinds = {{WeatherQueryKind::RealTime, "realtime0"},
                                                                       {WeatherQueryKind::Hour24, "hour240"},
                                                                       {WeatherQueryKind::Air, "air0"},
                                                                       {WeatherQueryKind::Day15, "day150"},
                                                                       {WeatherQueryKind::Life, "life0"}};
  for (const auto& [kind, token] : kinds) {
    const platform::HttpRequest request = WeatherQueryRequest(Weather(), kind, "284609");
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.url, "http://weather.test:8787/whapi/json/alicityweather/condition");
    EXPECT_EQ(request.headers, (Headers{{"Authorization", "APPCODE 00112233445566778899aabbccddeeff"}}));
    EXPECT_EQ(request.body, std::string("cityId=284609&token=") + token);
    EXPECT_EQ(request.content_type, "application/x-www-form-urlencoded;charset=UTF-8");
  }
}

TEST(WeatherRequests, FormValuesArePercentEncoded) {
  game::Settings::Weather weather = Weather();
  // Sent raw, & and = would split the form into extra fields, so a&b=c has to become a%26b%3Dc.
  weather.tokens.hour24 = "a&b=c";
  EXPECT_EQ(WeatherQueryRequest(weather, WeatherQueryKind::Hour24, "2&token=x").body,
            "cityId=2%26token%3Dx&token=a%26b%3Dc");
}

TEST(WeatherRequests, TheIpQueryCarriesTheKeyAndTheCoordinateKindAndNoBody) {
  game::Settings::IpLocation iplocation;
  iplocation.base_url = "http://ip.test";
  iplocation.ak = "Ab12Cd34";
  const platform::HttpRequest request = IpLocationRequest(iplocation);
  EXPECT_EQ(request.method, "POST");
  // The parameters travel in the query string although the method is POST, which is why the body
  // stays empty.
  EXPECT_EQ(request.url, "http://ip.test/location/ip?ak=Ab12Cd34&coor=bd09ll");
  EXPECT_TRUE(request.headers.empty());
  EXPECT_TRUE(request.body.empty());
}

}  // namespace
}  // namespace game
