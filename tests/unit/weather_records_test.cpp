// Reading the weather service's answers: every record member under its exact
// JSON key, the int members as numbers, and what cannot be read.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "weather/answer_text.h"
#include "weather/city_info.h"
#include "weather/weather_records.h"

namespace game {
namespace {

using nlohmann::json;

// Pairs a JSON key with a pointer to the std::string member expected to receive it. Int members
// such as cityId, code and city_code do not fit this type and are checked in the later tests.
template <class Record>
using StringKeys = std::vector<std::pair<const char*, std::string Record::*>>;

// Every key gets its own value; each must land in its own field.
template <class Record>
void ExpectEveryKeyRead(const StringKeys<Record>& keys) {
  json object = json::object();
  // The value is built from the key, so two swapped fields show up as a mismatch, which equal
  // values would hide.
  for (const auto& [key, field] : keys) object[key] = std::string("value of ") + key;
  std::string error;
  // The object is dumped to text first, so the check goes through the same parsing of text as a
  // real answer.
  const std::optional<Record> record = TryParseAnswerText<Record>(object.dump(), "record", error);
  // The record is dereferenced below, so a failed parse ends this helper with the reason it gave.
  ASSERT_TRUE(record.has_value()) << error;
  for (const auto& [key, field] : keys) EXPECT_EQ((*record).*field, std::string("value of ") + key) << key;
}

TEST(WeatherRecords, ReadEveryStringMemberUnderItsExactKey) {
  // cityId is left out of this object, so the call also shows that a record can be read without
  // its int member.
  ExpectEveryKeyRead<City>({{"counname", &City::counname},
                            {"ianatimezone", &City::ianatimezone},
                            {"name", &City::name},
                            {"pname", &City::pname},
                            {"secondaryname", &City::secondaryname},
                            {"timezone", &City::timezone}});
  // The wind level has a capital L here, unlike in the hourly record; copying the list from one
  // record to the other would break the lookup.
  ExpectEveryKeyRead<WeatherData>({{"condition", &WeatherData::condition},
                                   {"conditionId", &WeatherData::conditionId},
                                   {"humidity", &WeatherData::humidity},
                                   {"icon", &WeatherData::icon},
                                   {"pressure", &WeatherData::pressure},
                                   {"realFeel", &WeatherData::realFeel},
                                   {"sunRise", &WeatherData::sunRise},
                                   {"sunSet", &WeatherData::sunSet},
                                   {"temp", &WeatherData::temp},
                                   {"tips", &WeatherData::tips},
                                   {"uvi", &WeatherData::uvi},
                                   {"updatetime", &WeatherData::updatetime},
                                   {"vis", &WeatherData::vis},
                                   {"windDegrees", &WeatherData::windDegrees},
                                   {"windDir", &WeatherData::windDir},
                                   {"windLevel", &WeatherData::windLevel},
                                   {"windSpeed", &WeatherData::windSpeed}});
  // windlevel is all lower case here, although its neighbours windDegrees, windDir and windSpeed
  // are not.
  ExpectEveryKeyRead<HourData>({{"condition", &HourData::condition},
                                {"conditionId", &HourData::conditionId},
                                {"date", &HourData::date},
                                {"hour", &HourData::hour},
                                {"humidity", &HourData::humidity},
                                {"iconDay", &HourData::iconDay},
                                {"iconNight", &HourData::iconNight},
                                {"pop", &HourData::pop},
                                {"pressure", &HourData::pressure},
                                {"qpf", &HourData::qpf},
                                {"realFeel", &HourData::realFeel},
                                {"snow", &HourData::snow},
                                {"temp", &HourData::temp},
                                {"updatetime", &HourData::updatetime},
                                {"uvi", &HourData::uvi},
                                {"windDegrees", &HourData::windDegrees},
                                {"windDir", &HourData::windDir},
                                {"windSpeed", &HourData::windSpeed},
                                {"windlevel", &HourData::windlevel}});
  // Most keys come in a day and a night form, which makes this the record where swapped fields are
  // easiest to miss.
  ExpectEveryKeyRead<DayData>({{"conditionDay", &DayData::conditionDay},
                               {"conditionIdDay", &DayData::conditionIdDay},
                               {"conditionIdNight", &DayData::conditionIdNight},
                               {"conditionNight", &DayData::conditionNight},
                               {"humidity", &DayData::humidity},
                               {"moonphase", &DayData::moonphase},
                               {"moonrise", &DayData::moonrise},
                               {"moonset", &DayData::moonset},
                               {"pop", &DayData::pop},
                               {"predictDate", &DayData::predictDate},
                               {"qpf", &DayData::qpf},
                               {"sunrise", &DayData::sunrise},
                               {"sunset", &DayData::sunset},
                               {"tempDay", &DayData::tempDay},
                               {"tempNight", &DayData::tempNight},
                               {"updatetime", &DayData::updatetime},
                               {"uvi", &DayData::uvi},
                               {"windDegreesDay", &DayData::windDegreesDay},
                               {"windDegreesNight", &DayData::windDegreesNight},
                               {"windDirDay", &DayData::windDirDay},
                               {"windDirNight", &DayData::windDirNight},
                               {"windLevelDay", &DayData::windLevelDay},
                               {"windLevelNight", &DayData::windLevelNight},
                               {"windSpeedDay", &DayData::windSpeedDay},
                               {"windSpeedNight", &DayData::windSpeedNight}});
  // Several keys differ from another only by a trailing C, such as co and coC, and must not be
  // taken for each other.
  ExpectEveryKeyRead<AirDetail>({{"cityName", &AirDetail::cityName},
                                 {"co", &AirDetail::co},
                                 {"coC", &AirDetail::coC},
                                 {"no2", &AirDetail::no2},
                                 {"no2C", &AirDetail::no2C},
                                 {"o3", &AirDetail::o3},
                                 {"o3C", &AirDetail::o3C},
                                 {"pm10", &AirDetail::pm10},
                                 {"pm10C", &AirDetail::pm10C},
                                 {"pm25", &AirDetail::pm25},
                                 {"pm25C", &AirDetail::pm25C},
                                 {"pubtime", &AirDetail::pubtime},
                                 {"rank", &AirDetail::rank},
                                 {"so2", &AirDetail::so2},
                                 {"so2C", &AirDetail::so2C},
                                 {"value", &AirDetail::value}});
  // The record also has an int code, which is read in the test of the nested data.
  ExpectEveryKeyRead<LiveInfos>({{"day", &LiveInfos::day},
                                 {"desc", &LiveInfos::desc},
                                 {"level", &LiveInfos::level},
                                 {"name", &LiveInfos::name},
                                 {"status", &LiveInfos::status},
                                 {"updatetime", &LiveInfos::updatetime}});
  // city_code is a number and is read in the test of the whole location answer.
  ExpectEveryKeyRead<Address_Detail>({{"city", &Address_Detail::city},
                                      {"district", &Address_Detail::district},
                                      {"province", &Address_Detail::province},
                                      {"street", &Address_Detail::street},
                                      {"street_number", &Address_Detail::street_number}});
  // The coordinates are kept as text, so nothing is rounded on the way in.
  ExpectEveryKeyRead<Point>({{"x", &Point::x}, {"y", &Point::y}});
}

TEST(WeatherRecords, HourlyWindLevelIsLowerCaseAndTheCurrentOneIsNot) {
  // Both spellings are in one object, so each record has to pick its own and ignore the other.
  // With only one of them present, a lookup that ignored case would go unnoticed.
  const json levels = {{"windLevel", "upper"}, {"windlevel", "lower"}};
  std::string error;
  EXPECT_EQ(TryParseAnswerText<HourData>(levels.dump(), "hour", error)->windlevel, "lower");
  EXPECT_EQ(TryParseAnswerText<WeatherData>(levels.dump(), "now", error)->windLevel, "upper");
}

TEST(WeatherRecords, ReadTheEnvelopeAndTheNestedDataOfEachKind) {
  // The id is a JSON number while the time zone "8" is text, as the fields of the record require.
  const json city = {{"cityId", 2},      {"counname", "中国"}, {"ianatimezone", "Asia/Shanghai"},
                     {"name", "西城区"}, {"pname", "北京市"},  {"secondaryname", "北京市"},
                     {"timezone", "8"}};
  // Wraps the data of one kind in the fields that all kinds share and returns text, so each parse
  // below starts from a complete answer.
  const auto envelope = [&](json data) {
    return json{{"code", 0}, {"msg", "success"}, {"rc", {{"c", 0}, {"p", "success"}}}, {"data", std::move(data)}}
        .dump();
  };
  std::string error;

  // In nlohmann's initializer lists, a list made up only of pairs that start with a string becomes
  // an object, and other lists become arrays. The two hours are objects themselves, so "hourly" is
  // an array of two.
  const auto hours = TryParseAnswerText<Receive24H>(
      envelope({{"city", city}, {"hourly", {{{"hour", "10"}, {"temp", "-3"}}, {{"hour", "11"}, {"temp", "-2"}}}}}),
      "24H", error);
  ASSERT_TRUE(hours) << error;
  EXPECT_EQ(hours->code, 0);
  EXPECT_EQ(hours->msg, "success");
  // The optional is compared with a plain value, so a missing rc fails here as well as a wrong
  // one.
  EXPECT_EQ(hours->rc, (RC{0, "success"}));
  ASSERT_TRUE(hours->data && hours->data->city);
  EXPECT_EQ(hours->data->city->cityId, 2);
  EXPECT_EQ(hours->data->city->name, "西城区");
  ASSERT_EQ(hours->data->hourly.size(), 2u);
  // The second element is read to show that the order of the array is kept, and that a negative
  // temperature stays text.
  EXPECT_EQ(hours->data->hourly[1].temp, "-2");

  // The extra braces around the single day make "forecast" an array with one element instead of an
  // object.
  const auto days = TryParseAnswerText<Receive15D>(
      envelope({{"city", city}, {"forecast", {{{"predictDate", "2025-01-30"}, {"tempDay", "1"}}}}}), "15天", error);
  ASSERT_TRUE(days && days->data) << error;
  ASSERT_EQ(days->data->forecast.size(), 1u);
  EXPECT_EQ(days->data->forecast[0].predictDate, "2025-01-30");

  // Here "aqi" is a single object, so it becomes an optional record and not a list.
  const auto air =
      TryParseAnswerText<ReveiveAir>(envelope({{"city", city}, {"aqi", {{"value", "57"}}}}), "空气", error);
  ASSERT_TRUE(air && air->data && air->data->aqi) << error;
  EXPECT_EQ(air->data->aqi->value, "57");

  // The list sits under the literal key "Date", the form that the date rewrite leaves behind for
  // today. An answer with a real date as its key would give an empty list.
  const auto life = TryParseAnswerText<ReceiveLife>(
      envelope({{"city", city}, {"liveIndex", {{"Date", {{{"code", 7}, {"name", "感冒指数"}, {"status", "易发"}}}}}}}),
      "生活指数", error);
  ASSERT_TRUE(life && life->data && life->data->liveIndex) << error;
  ASSERT_EQ(life->data->liveIndex->Date.size(), 1u);
  EXPECT_EQ(life->data->liveIndex->Date[0].code, 7);
  EXPECT_EQ(life->data->liveIndex->Date[0].name, "感冒指数");

  // The name condition occurs at two levels: the outer one is the record with the current weather,
  // the inner one its text.
  const auto now = TryParseAnswerText<ReceiveRealWeather>(
      envelope({{"city", city}, {"condition", {{"condition", "晴"}, {"windLevel", "2"}}}}), "实时天气", error);
  ASSERT_TRUE(now && now->data && now->data->condition) << error;
  EXPECT_EQ(now->data->condition->condition, "晴");
}

TEST(WeatherRecords, MissingOrNullPartsReadAsNoneAndEmpty) {
  std::string error;
  // Both rc and data are absent, and each reads as an empty optional without making the parse
  // fail.
  const auto bare = TryParseAnswerText<Receive24H>(R"({"code": 0, "msg": "success"})", "24H", error);
  ASSERT_TRUE(bare) << error;
  EXPECT_FALSE(bare->rc);
  EXPECT_FALSE(bare->data);

  // A null behaves like a missing key: a nested record becomes an empty optional and a list
  // becomes empty, so a caller can loop over the hours without a check for null.
  const auto nulls = TryParseAnswerText<Receive24H>(R"({"data": {"city": null, "hourly": null}})", "24H", error);
  ASSERT_TRUE(nulls && nulls->data) << error;
  EXPECT_FALSE(nulls->data->city);
  EXPECT_TRUE(nulls->data->hourly.empty());

  // This is how a refusal looks: the status is not 0 and there is no content. The parse still
  // succeeds and the unknown key "message" is ignored, so a caller has to look at the status or
  // the content to notice it.
  const auto ip = TryParseAnswerText<CityInfo>(R"({"status": 101, "message": "AK参数不存在"})", "ip", error);
  ASSERT_TRUE(ip) << error;
  EXPECT_EQ(ip->status, 101);
  EXPECT_FALSE(ip->content);
}

TEST(WeatherRecords, TextsThatCannotBeReadGiveNothingAndAReason) {
  // All rows are read as the same record, and no value is converted between kinds: "0" is not
  // taken for the number 0, nor 3 for the text "3". A wrong kind deep inside the data refuses the
  // whole answer, not just that field.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"empty", ""},
      {"cut short", R"({"code": 0, "data": {"hourly": [{"temp": "3")"},
      {"not an object", R"([1, 2])"},
      {"int sent as text", R"({"code": "0"})"},
      {"text sent as number", R"({"data": {"hourly": [{"temp": 3}]}})"},
      {"city id as text", R"({"data": {"city": {"cityId": "2"}}})"},
      {"list sent as object", R"({"data": {"hourly": {"temp": "3"}}})"},
  };
  for (const auto& [name, text] : cases) {
    // Declared inside the loop, so a message from an earlier row cannot satisfy the check for a
    // reason.
    std::string error;
    EXPECT_FALSE(TryParseAnswerText<Receive24H>(text, "24H", error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
}

TEST(WeatherRecords, ReadTheIpLocationAnswer) {
  // The two addresses have different forms, one joined with bars and one plain, so mixing up the
  // outer and the inner field would show. The city code is a number, while the coordinates are
  // text.
  const std::string text = R"({"address": "CN|黑龙江|哈尔滨|None|CHINANET|0|0",
    "content": {"address": "黑龙江省哈尔滨市",
                "address_detail": {"city": "哈尔滨市", "city_code": 48, "district": "", "province": "黑龙江省",
                                   "street": "", "street_number": ""},
                "point": {"x": "126.54", "y": "45.81"}},
    "status": 0})";
  std::string error;
  const auto answer = TryParseAnswerText<CityInfo>(text, "ip", error);
  // Content, its details and the point are each optional, so all of them are checked before the
  // fields are read.
  ASSERT_TRUE(answer && answer->content && answer->content->address_detail && answer->content->point) << error;
  EXPECT_EQ(answer->address, "CN|黑龙江|哈尔滨|None|CHINANET|0|0");
  EXPECT_EQ(answer->content->address, "黑龙江省哈尔滨市");
  EXPECT_EQ(answer->content->address_detail->city_code, 48);
  EXPECT_EQ(answer->content->address_detail->province, "黑龙江省");
  EXPECT_EQ(answer->content->point->y, "45.81");
}

}  // namespace
}  // namespace game
