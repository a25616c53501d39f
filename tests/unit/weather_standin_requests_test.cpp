/*
 * Pins down how the two request checkers judge a request, using fixed keys and a two-city table
 * built by the helpers below. The table-driven tests send one raw request per row through
 * CheckWeatherRequest or CheckIpRequest and compare the refusal, or its absence, with the row. In
 * those tables a status of 0 means accepted, which decides the branch of assertions a row goes
 * through. The remaining tests cover the form parser underneath and the rules a set of keys must
 * meet before it can be used.
 */
#include "tools/weather-standin/request_checks.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace weatherstandin {
namespace {

// Each kind gets its own token, because the token in a request is what tells the checker which
// kind was asked for. Tests that need a faulty set change one value in a copy of this one.
ServiceKeys Keys() {
  ServiceKeys keys;
  keys.appCode = "c0de";
  keys.Token(QueryKind::Realtime) = "t-real";
  keys.Token(QueryKind::Hour24) = "t-24h";
  keys.Token(QueryKind::Air) = "t-air";
  keys.Token(QueryKind::Day15) = "t-15d";
  keys.Token(QueryKind::Life) = "t-life";
  keys.ak = "the-ak";
  return keys;
}

// Holds only the ids 1 and 2, so that cityId=99 in the weather cases is well formed but unknown.
CityTable Cities() {
  return CityTable::FromJson(nlohmann::json::parse(R"({
    "ProvinceKeyList": ["北京市"],
    "SecondCityList": [{"SecondCityKeyList": ["市辖区"],
                        "ThirdCityDic": [{"ThirdCityKeyList": ["东城区", "西城区"], "CityIdList": ["1", "2"]}]}]})"));
}

TEST(RequestChecksTest, ParseFormDecodesPairs) {
  // Order matters in the expected list: fields come back as they were sent. The escape %2F turns
  // into a slash and the plus sign into a space.
  EXPECT_EQ(ParseForm("cityId=2&token=ab%2Fc+d"), (FormFields{{"cityId", "2"}, {"token", "ab/c d"}}));
  EXPECT_EQ(ParseForm(""), FormFields{});
  // An empty value is still a pair, unlike a name without an equals sign, which is refused below.
  EXPECT_EQ(ParseForm("a="), (FormFields{{"a", ""}}));
  EXPECT_EQ(ParseForm("a=%E5%8C%97"), (FormFields{{"a", "北"}}));
  EXPECT_FALSE(ParseForm("cityId"));
  // The doubled ampersand leaves an empty pair in the middle, and that refuses the whole body
  // instead of being skipped.
  EXPECT_FALSE(ParseForm("a=1&&b=2"));
  // An escape needs two hexadecimal digits: here one is missing, and in the next line both are
  // present but not hexadecimal.
  EXPECT_FALSE(ParseForm("a=%4"));
  EXPECT_FALSE(ParseForm("a=%zz"));
}

// One weather request and the verdict expected for it. The name is printed with a failure, since
// the rows differ in too many fields to recognise otherwise.
struct WeatherCase {
  const char* name;
  const char* authorization;
  const char* contentType;
  const char* body;
  int status;  // 0: accepted
  // Expected on refusals too: a wrong APPCODE with token=t-24h still reports Hour24. It is empty
  // only when the token matches no kind.
  std::optional<QueryKind> kind;
};

TEST(RequestChecksTest, WeatherRequests) {
  const char* form = "application/x-www-form-urlencoded;charset=UTF-8";
  const WeatherCase cases[] = {
      {"accepted", "APPCODE c0de", form, "cityId=2&token=t-15d", 0, QueryKind::Day15},
      {"no charset", "APPCODE c0de", "application/x-www-form-urlencoded", "cityId=1&token=t-life", 0, QueryKind::Life},
      {"spaced charset", "APPCODE c0de", "Application/X-WWW-Form-Urlencoded; charset=utf-8", "cityId=1&token=t-air", 0,
       QueryKind::Air},
      {"no header", "", form, "cityId=2&token=t-15d", 401, QueryKind::Day15},
      {"wrong code", "APPCODE c0dE", form, "cityId=2&token=t-24h", 401, QueryKind::Hour24},
      {"no space", "APPCODEc0de", form, "cityId=2&token=t-24h", 401, QueryKind::Hour24},
      {"other scheme", "Bearer c0de", form, "cityId=2&token=t-24h", 401, QueryKind::Hour24},
      {"json body", "APPCODE c0de", "application/json", "cityId=2&token=t-24h", 400, QueryKind::Hour24},
      {"other charset", "APPCODE c0de", "application/x-www-form-urlencoded;charset=GBK", "cityId=2&token=t-24h", 400,
       QueryKind::Hour24},
      {"swapped fields", "APPCODE c0de", form, "token=t-24h&cityId=2", 400, QueryKind::Hour24},
      {"extra field", "APPCODE c0de", form, "cityId=2&token=t-24h&x=1", 400, QueryKind::Hour24},
      {"unknown token", "APPCODE c0de", form, "cityId=2&token=nope", 400, std::nullopt},
      {"unknown city", "APPCODE c0de", form, "cityId=99&token=t-real", 400, QueryKind::Realtime},
      {"no city", "APPCODE c0de", form, "cityId=&token=t-real", 400, QueryKind::Realtime},
  };
  const ServiceKeys keys = Keys();
  const CityTable cities = Cities();
  for (const WeatherCase& c : cases) {
    const CheckedWeatherRequest checked = CheckWeatherRequest(keys, cities, c.authorization, c.contentType, c.body);
    // Compared before the branch, because the kind must be reported whether the request is
    // accepted or refused.
    EXPECT_EQ(checked.kind, c.kind) << c.name;
    if (c.status == 0) {
      // The streamed text is evaluated only when the expectation fails, that is when a refusal
      // exists, so reading its outcome here is valid.
      EXPECT_FALSE(checked.refusal) << c.name << ": " << checked.refusal->outcome;
      // Has to be an ASSERT, which leaves the test at once; the next line dereferences the
      // pointer.
      ASSERT_NE(checked.place, nullptr) << c.name;
      EXPECT_EQ(checked.place->cityId, checked.cityId);
    } else {
      ASSERT_TRUE(checked.refusal) << c.name;
      EXPECT_EQ(checked.refusal->status, c.status) << c.name;
      EXPECT_TRUE(nlohmann::json::accept(checked.refusal->body)) << c.name;
      // A refusal must not give the configured app code back to the caller.
      EXPECT_EQ(checked.refusal->body.find("c0de"), std::string::npos) << c.name;
    }
  }
}

// One IP location request and its verdict. Refusals come in two forms: HTTP 200 with a status
// inside the JSON body, such as 101 when ak is absent, and plain HTTP 400 for a request of the
// wrong shape, such as swapped or repeated parameters or a non-empty body.
struct IpCase {
  const char* target;
  const char* body;
  int status;       // HTTP status of a refusal; 0: accepted
  int baiduStatus;  // "status" in a refusal sent with HTTP 200
  // Compared only for accepted rows. Leaving out coor is accepted and means Mercator.
  Coordinates coordinates;
};

TEST(RequestChecksTest, IpRequests) {
  const IpCase cases[] = {
      {"/location/ip?ak=the-ak&coor=bd09ll", "", 0, 0, Coordinates::Bd09ll},
      {"/location/ip?ak=the-ak&coor=gcj02", "", 0, 0, Coordinates::Gcj02},
      {"/location/ip?ak=the-ak", "", 0, 0, Coordinates::Mercator},
      {"/location/ip?ak=wrong&coor=bd09ll", "", 200, 200, Coordinates::Mercator},
      {"/location/ip?coor=bd09ll", "", 200, 101, Coordinates::Mercator},
      {"/location/ip", "", 200, 101, Coordinates::Mercator},
      {"/location/ip?ak=the-ak&coor=wgs84", "", 200, 2, Coordinates::Mercator},
      {"/location/ip?coor=bd09ll&ak=the-ak", "", 400, 0, Coordinates::Mercator},
      {"/location/ip?ak=the-ak&ak=the-ak", "", 400, 0, Coordinates::Mercator},
      {"/location/ip?ak=the-ak&coor=bd09ll&ip=1.2.3.4", "", 400, 0, Coordinates::Mercator},
      {"/location/ip?ak=the-ak&coor=bd09ll", "x=1", 400, 0, Coordinates::Mercator},
  };
  for (const IpCase& c : cases) {
    const CheckedIpRequest checked = CheckIpRequest(Keys(), c.target, c.body);
    if (c.status == 0) {
      EXPECT_FALSE(checked.refusal) << c.target;
      EXPECT_EQ(checked.coordinates, c.coordinates) << c.target;
      continue;
    }
    ASSERT_TRUE(checked.refusal) << c.target;
    EXPECT_EQ(checked.refusal->status, c.status) << c.target;
    // The body status is checked only for this form of refusal; in the 400 rows baiduStatus is
    // unused.
    if (c.status == 200) {
      EXPECT_EQ(nlohmann::json::parse(checked.refusal->body).at("status"), c.baiduStatus) << c.target;
    }
  }
}

TEST(RequestChecksTest, KeysMustTellTheKindsApart) {
  EXPECT_NO_THROW(CheckServiceKeys(Keys()));
  ServiceKeys same = Keys();
  // Two kinds sharing a token could not be told apart by a request, so the set must be rejected.
  same.Token(QueryKind::Life) = same.Token(QueryKind::Air);
  EXPECT_THROW(CheckServiceKeys(same), std::invalid_argument);
  ServiceKeys empty = Keys();
  empty.appCode.clear();
  EXPECT_THROW(CheckServiceKeys(empty), std::invalid_argument);
  try {
    // Called again because EXPECT_THROW does not hand over the exception, and the message itself
    // has to be examined. Both kinds hold t-air at this point, so that is the text which must not
    // appear.
    CheckServiceKeys(same);
  } catch (const std::invalid_argument& error) {
    EXPECT_EQ(std::string(error.what()).find("t-air"), std::string::npos) << "the message must not hold the token";
  }
}

// Default-constructed settings must yield keys that pass CheckServiceKeys, so a default setup
// starts without further configuration.
TEST(RequestChecksTest, DefaultKeysAreTheGameSettings) {
  const game::Settings settings;
  const ServiceKeys keys = ServiceKeysFrom(settings);
  EXPECT_EQ(keys.appCode, settings.weather.app_code);
  EXPECT_EQ(keys.Token(QueryKind::Hour24), settings.weather.tokens.hour24);
  EXPECT_EQ(keys.Token(QueryKind::Life), settings.weather.tokens.life);
  EXPECT_EQ(keys.ak, settings.iplocation.ak);
  EXPECT_NO_THROW(CheckServiceKeys(keys));
}

}  // namespace
}  // namespace weatherstandin
