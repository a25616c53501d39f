// The stand-in weather and IP-location service, run as the real program on
// an ephemeral loopback port and asked over HTTP.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/settings.h"
#include "standin_process.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using tarnvale_test::StandinProcess;
using ::testing::HasSubstr;
using Keys = std::set<std::string>;

constexpr const char* kProgram = WEATHER_STANDIN_PROGRAM;
constexpr const char* kWeatherPath = "/whapi/json/alicityweather/condition";
constexpr const char* kFormType = "application/x-www-form-urlencoded;charset=UTF-8";
// Ten in the morning on the last day of a month, so both the hourly and the daily forecast cross
// into February. The literal dates and hours in the tests follow from this value.
constexpr const char* kNow = "2025-01-31 10:20:00";

const game::Settings kDefaults;

// Any name not listed falls through to the life token, so a misspelt kind is not reported here.
std::string TokenOf(const std::string& kind) {
  const auto& tokens = kDefaults.weather.tokens;
  if (kind == "realtime") return tokens.realtime;
  if (kind == "hour24") return tokens.hour24;
  if (kind == "air") return tokens.air;
  if (kind == "day15") return tokens.day15;
  return tokens.life;
}

// A small table with known ids. Lists pair up by position: province 1, its city 0 and district 0
// give 黑龙江省, 哈尔滨市, 道里区 and id "101". Tests also rely on "2" and "201" being present and "999"
// being absent.
constexpr const char* kCityTable = R"({
  "ProvinceKeyList": ["北京市", "黑龙江省", "海南省"],
  "SecondCityList": [
    {"SecondCityKeyList": ["市辖区"],
     "ThirdCityDic": [{"ThirdCityKeyList": ["东城区", "西城区"], "CityIdList": ["1", "2"]}]},
    {"SecondCityKeyList": ["哈尔滨市"],
     "ThirdCityDic": [{"ThirdCityKeyList": ["道里区", "南岗区"], "CityIdList": ["101", "102"]}]},
    {"SecondCityKeyList": ["海口市"],
     "ThirdCityDic": [{"ThirdCityKeyList": ["秀英区"], "CityIdList": ["201"]}]}]})";

// Comparing whole sets makes an extra key fail just as an absent one does, whatever the order.
Keys KeysOf(const json& object) {
  Keys keys;
  for (const auto& [key, value] : object.items()) keys.insert(key);
  return keys;
}

// True for an empty object, so callers also compare the keys.
bool AllStrings(const json& object) {
  for (const auto& [key, value] : object.items()) {
    if (!value.is_string()) return false;
  }
  return true;
}

// A scratch directory for the test program's files.
fs::path ScratchDirectory() {
  // mkdtemp overwrites the six X's in place, so it needs a writable string, which afterwards holds
  // the real name. The unique name keeps parallel runs apart.
  std::string pattern = (fs::temp_directory_path() / "tarnvale-weather-standin-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

fs::path WriteFile(const fs::path& file, const std::string& text) {
  // The temporary stream closes at the end of the statement, so the text is on file before a
  // server is started to read it.
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

class Connection {
 public:
  // In seconds. The delay test depends on this being far shorter than its ten-minute fault.
  explicit Connection(int port) : client_("127.0.0.1", port) { client_.set_read_timeout(20); }

  httplib::Result Weather(const std::string& body, const std::string& appCode = kDefaults.weather.app_code,
                          const std::string& contentType = kFormType) {
    httplib::Headers headers;
    // An empty code sends no Authorization header at all. Other values get the "APPCODE " prefix,
    // so tests of a wrong prefix have to use Raw().
    if (!appCode.empty()) headers.emplace("Authorization", "APPCODE " + appCode);
    return client_.Post(kWeatherPath, headers, body, contentType);
  }
  httplib::Result Kind(const std::string& kind, const std::string& cityId = "2") {
    // cityId must come before token: the service answers 400 to the reverse order.
    return Weather("cityId=" + cityId + "&token=" + TokenOf(kind));
  }
  json KindJson(const std::string& kind, const std::string& cityId = "2") {
    auto result = Kind(kind, cityId);
    if (!result || result->status != 200) throw std::runtime_error(kind + " query failed");
    return json::parse(result->body);
  }
  // A POST whose parameters are in the query string, with ak before coor; the service refuses the
  // reverse order and a GET.
  httplib::Result Ip(const std::string& query = "ak=" + kDefaults.iplocation.ak + "&coor=bd09ll") {
    return client_.Post("/location/ip?" + query);
  }
  void Put(const std::string& path, const json& body) {
    auto result = client_.Put(path, body.dump(), "application/json");
    if (!result || result->status != 200) throw std::runtime_error("PUT " + path + " failed");
  }
  // A successful DELETE is answered with 204, while the PUTs above expect 200.
  void Delete(const std::string& path) {
    auto result = client_.Delete(path);
    if (!result || result->status != 204) throw std::runtime_error("DELETE " + path + " failed");
  }
  json Get(const std::string& path) {
    auto result = client_.Get(path);
    if (!result || result->status != 200) throw std::runtime_error("GET " + path + " failed");
    return json::parse(result->body);
  }
  // For requests the helpers cannot form, and for PUTs expected to be refused, where Put would
  // throw.
  httplib::Client& Raw() { return client_; }

 private:
  httplib::Client client_;
};

class WeatherStandinTest : public ::testing::Test {
 protected:
  // The table file must exist before the server starts, because its path is on the command line.
  static void SetUpTestSuite() {
    scratch_ = ScratchDirectory();
    cityTable_ = WriteFile(scratch_ / "CityId.json", kCityTable);
    server_ = std::make_unique<StandinProcess>(
        kProgram, std::vector<std::string>{"--city-table", cityTable_.string(), "--now", kNow});
  }
  // A clean exit also means no sanitizer report from the server.
  static void TearDownTestSuite() {
    // Terminate comes before reset so that the exit status can be checked, and the server has
    // ended before its files are removed.
    EXPECT_EQ(server_->Terminate(), 0);
    server_.reset();
    fs::remove_all(scratch_);
  }

  // Every test starts from the same service: no faults, an empty log, the
  // frozen clock and the default IP city.
  void SetUp() override {
    service_.Delete("/standin/faults");
    service_.Delete("/standin/requests");
    service_.Put("/standin/clock", {{"now", kNow}});
    service_.Put("/standin/ip", {{"province", "北京市"}, {"city", "北京市"}});
  }

  // The same options as the shared server, so a second process has the same table and frozen time.
  // Tests append their own options.
  static std::vector<std::string> BaseArgs() { return {"--city-table", cityTable_.string(), "--now", kNow}; }

  static inline fs::path scratch_;
  static inline fs::path cityTable_;
  static inline std::unique_ptr<StandinProcess> server_;
  // Built anew for each test from the running server's port. GoogleTest runs SetUpTestSuite before
  // it constructs the first fixture, so server_ is set by then.
  Connection service_{server_->Port()};
};

// These sets are compared for equality, so a field added to or removed from the service's answers
// must be changed here too.
const Keys kEnvelopeKeys = {"code", "data", "msg", "rc"};
const Keys kCityKeys = {"cityId", "counname", "ianatimezone", "name", "pname", "secondaryname", "timezone"};
const Keys kRealtimeKeys = {"condition", "conditionId", "humidity", "icon",      "pressure", "realFeel",
                            "sunRise",   "sunSet",      "temp",     "tips",      "uvi",      "updatetime",
                            "vis",       "windDegrees", "windDir",  "windLevel", "windSpeed"};
const Keys kHourKeys = {"condition", "conditionId", "date",    "hour",      "humidity", "iconDay", "iconNight",
                        "pop",       "pressure",    "qpf",     "realFeel",  "snow",     "temp",    "updatetime",
                        "uvi",       "windDegrees", "windDir", "windSpeed", "windlevel"};
const Keys kDayKeys = {"conditionDay",
                       "conditionIdDay",
                       "conditionIdNight",
                       "conditionNight",
                       "humidity",
                       "moonphase",
                       "moonrise",
                       "moonset",
                       "pop",
                       "predictDate",
                       "qpf",
                       "sunrise",
                       "sunset",
                       "tempDay",
                       "tempNight",
                       "updatetime",
                       "uvi",
                       "windDegreesDay",
                       "windDegreesNight",
                       "windDirDay",
                       "windDirNight",
                       "windLevelDay",
                       "windLevelNight",
                       "windSpeedDay",
                       "windSpeedNight"};
const Keys kAirKeys = {"cityName", "co",   "coC",   "no2",     "no2C", "o3",  "o3C",  "pm10",
                       "pm10C",    "pm25", "pm25C", "pubtime", "rank", "so2", "so2C", "value"};
// Not checked with AllStrings, since `code` is a number in these entries.
const Keys kLifeEntryKeys = {"code", "day", "desc", "level", "name", "status", "updatetime"};

// Each token selects its own kind of answer, with every key the game reads.
TEST_F(WeatherStandinTest, EachTokenAnswersItsKind) {
  const std::vector<std::pair<std::string, Keys>> kinds = {{"realtime", {"city", "condition"}},
                                                           {"hour24", {"city", "hourly"}},
                                                           {"air", {"aqi", "city"}},
                                                           {"day15", {"city", "forecast"}},
                                                           {"life", {"city", "liveIndex"}}};
  for (const auto& [kind, dataKeys] : kinds) {
    // Path, headers and city are the same for all five queries; only the token differs, so it
    // alone selects the answer.
    auto result = service_.Kind(kind, "101");
    ASSERT_TRUE(result) << kind;
    ASSERT_EQ(result->status, 200) << kind;
    EXPECT_EQ(result->get_header_value("Content-Type"), "application/json;charset=UTF-8");
    const json answer = json::parse(result->body);
    EXPECT_EQ(KeysOf(answer), kEnvelopeKeys) << kind;
    EXPECT_EQ(answer["code"], 0);
    EXPECT_EQ(answer["msg"], "success");
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(answer["rc"], (json{{"c", 0}, {"p", "success"}}));
    EXPECT_EQ(KeysOf(answer["data"]), dataKeys) << kind;
    const json& city = answer["data"]["city"];
    EXPECT_EQ(KeysOf(city), kCityKeys) << kind;
    // A number in the answer, though the request carried it as text.
    EXPECT_EQ(city["cityId"], 101);
    EXPECT_EQ(city["name"], "道里区");
    EXPECT_EQ(city["pname"], "黑龙江省");
    EXPECT_EQ(city["secondaryname"], "哈尔滨市");
  }
}

TEST_F(WeatherStandinTest, RealtimeAnswer) {
  const json condition = service_.KindJson("realtime")["data"]["condition"];
  EXPECT_EQ(KeysOf(condition), kRealtimeKeys);
  EXPECT_TRUE(AllStrings(condition));
  EXPECT_EQ(condition["updatetime"], "2025-01-31 10:20:00");
}

TEST_F(WeatherStandinTest, Hour24AnswerHas24HoursFromNow) {
  const json hourly = service_.KindJson("hour24")["data"]["hourly"];
  ASSERT_EQ(hourly.size(), 24u);
  for (std::size_t i = 0; i < hourly.size(); ++i) {
    EXPECT_EQ(KeysOf(hourly[i]), kHourKeys);
    EXPECT_TRUE(AllStrings(hourly[i]));
    // Starting at 10, entry 13 is hour 23 and entry 14 is hour 0 of the next day, hence the switch
    // of date at i = 14; the last entry is hour 9.
    EXPECT_EQ(hourly[i]["hour"], std::to_string((10 + i) % 24));
    EXPECT_EQ(hourly[i]["date"], i < 14 ? "2025-01-31" : "2025-02-01");
    // stoi throws when the text does not start with a number, which fails the test.
    std::stoi(hourly[i]["temp"].get<std::string>());  // whole numbers in strings
    std::stoi(hourly[i]["windlevel"].get<std::string>());
  }
}

TEST_F(WeatherStandinTest, Day15AnswerHas16DaysFromYesterday) {
  const json forecast = service_.KindJson("day15")["data"]["forecast"];
  // Yesterday, today and the 14 days after: entry 0 is 30 January, entry 1 today and entry 15 is
  // 14 February.
  ASSERT_EQ(forecast.size(), 16u);
  EXPECT_EQ(forecast[0]["predictDate"], "2025-01-30");
  EXPECT_EQ(forecast[1]["predictDate"], "2025-01-31");
  EXPECT_EQ(forecast[15]["predictDate"], "2025-02-14");
  for (const json& day : forecast) {
    EXPECT_EQ(KeysOf(day), kDayKeys);
    EXPECT_TRUE(AllStrings(day));
    EXPECT_GT(std::stoi(day["tempDay"].get<std::string>()), std::stoi(day["tempNight"].get<std::string>()));
  }
}

TEST_F(WeatherStandinTest, AirAnswer) {
  const json aqi = service_.KindJson("air")["data"]["aqi"];
  EXPECT_EQ(KeysOf(aqi), kAirKeys);
  EXPECT_TRUE(AllStrings(aqi));
  const int value = std::stoi(aqi["value"].get<std::string>());
  EXPECT_GT(value, 0);
  // stoi alone would accept "057" or "57x"; turning the number back into text and comparing rules
  // those out.
  EXPECT_EQ(aqi["value"], std::to_string(value));
  // City "2" lies in 市辖区 in the table, yet the name expected here is that of the province.
  EXPECT_EQ(aqi["cityName"], "北京市");
}

TEST_F(WeatherStandinTest, LifeAnswerIsKeyedByToday) {
  const json live = service_.KindJson("life")["data"]["liveIndex"];
  // Exactly two days, today and tomorrow, each a key of its own.
  EXPECT_EQ(KeysOf(live), (Keys{"2025-01-31", "2025-02-01"}));
  std::set<std::string> names;
  for (const json& entry : live["2025-01-31"]) {
    EXPECT_EQ(KeysOf(entry), kLifeEntryKeys);
    EXPECT_TRUE(entry["code"].is_number_integer());
    EXPECT_THAT(entry["updatetime"].get<std::string>(), HasSubstr("2025-01-31"));
    names.insert(entry["name"]);
  }
  // These four names must be among today's entries; others are allowed.
  for (const char* name : {"感冒指数", "钓鱼指数", "洗车指数", "紫外线指数"}) EXPECT_TRUE(names.contains(name)) << name;
}

TEST_F(WeatherStandinTest, RefusesWithoutTheApplicationCode) {
  const std::string& code = kDefaults.weather.app_code;
  // No header, the word without a code, a code with one character too many, the word in lower case
  // and another scheme. The service must match the whole header, letter case included.
  const std::vector<std::string> wrong = {"", "APPCODE", "APPCODE " + code + "x", "appcode " + code, "Bearer " + code};
  for (const std::string& authorization : wrong) {
    httplib::Headers headers;
    if (!authorization.empty()) headers.emplace("Authorization", authorization);
    auto result = service_.Raw().Post(kWeatherPath, headers, "cityId=2&token=" + TokenOf("hour24"), kFormType);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 401) << authorization;
    EXPECT_EQ(result->get_header_value("X-Ca-Error-Message"), "Invalid AppCode");
  }
}

// The application code is right in all four posts, so the refusal is a 400 for the form and not a
// 401: parameters in the wrong order, an unknown token, an unknown city and a JSON body. Even then
// the body has to be valid JSON.
TEST_F(WeatherStandinTest, RefusesRequestsOfTheWrongForm) {
  const std::string token = TokenOf("day15");
  const std::vector<std::pair<std::string, std::string>> bodies = {
      {"token=" + token + "&cityId=2", kFormType},
      {"cityId=2&token=" + std::string(32, 'f'), kFormType},
      {"cityId=999&token=" + token, kFormType},
      {json{{"cityId", "2"}, {"token", token}}.dump(), "application/json"},
  };
  for (const auto& [body, type] : bodies) {
    auto result = service_.Weather(body, kDefaults.weather.app_code, type);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 400) << body;
    EXPECT_TRUE(json::accept(result->body));
  }
  auto get = service_.Raw().Get(kWeatherPath);
  ASSERT_TRUE(get);
  EXPECT_EQ(get->status, 405);
}

// Compares bodies as text: the same question gives the same bytes, another city gives different
// ones, and a second process agrees with the first.
TEST_F(WeatherStandinTest, AnswersAreDeterministic) {
  for (const char* kind : {"realtime", "hour24", "air", "day15", "life"}) {
    const std::string first = service_.Kind(kind)->body;
    EXPECT_EQ(service_.Kind(kind)->body, first) << kind;
    EXPECT_NE(service_.Kind(kind, "201")->body, first) << kind;
  }
  // Another run of the program answers the same.
  StandinProcess other(kProgram, BaseArgs());
  Connection second(other.Port());
  for (const char* kind : {"hour24", "day15", "life"}) EXPECT_EQ(second.Kind(kind)->body, service_.Kind(kind)->body);
  EXPECT_EQ(other.Terminate(), 0);

  // An hour later the hours still ahead keep their weather.
  const json before = service_.KindJson("hour24")["data"]["hourly"];
  service_.Put("/standin/clock", {{"now", "2025-01-31 11:05:00"}});
  const json after = service_.KindJson("hour24")["data"]["hourly"];
  EXPECT_EQ(after[0]["hour"], "11");
  // At 11:05 the list starts at hour 11, so entry i now matches entry i + 1 of the list from
  // 10:20. That makes 23 pairs; the last new entry has no earlier counterpart.
  for (std::size_t i = 0; i + 1 < before.size(); ++i) {
    EXPECT_EQ(after[i]["temp"], before[i + 1]["temp"]);
    EXPECT_EQ(after[i]["condition"], before[i + 1]["condition"]);
  }
}

TEST_F(WeatherStandinTest, ClockCanBeMoved) {
  // Half an hour before the new year: the daily list starts with 30 December, so its entry 2 is 1
  // January 2026.
  service_.Put("/standin/clock", {{"now", "2025-12-31 23:30:00"}});
  EXPECT_EQ(service_.KindJson("hour24")["data"]["hourly"][0]["hour"], "23");
  EXPECT_TRUE(service_.KindJson("life")["data"]["liveIndex"].contains("2025-12-31"));
  EXPECT_EQ(service_.KindJson("day15")["data"]["forecast"][2]["predictDate"], "2026-01-01");
  EXPECT_EQ(service_.Get("/standin/clock"), (json{{"now", "2025-12-31 23:30:00"}, {"frozen", true}}));
  // Deleting the clock setting lets time run again. The next test's SetUp freezes it.
  service_.Delete("/standin/clock");
  EXPECT_EQ(service_.Get("/standin/clock")["frozen"], false);
  auto bad = service_.Raw().Put("/standin/clock", R"({"now": "tomorrow"})", "application/json");
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->status, 400);
}

TEST_F(WeatherStandinTest, ErrorStatusFaultHitsOnlyItsKind) {
  service_.Put("/standin/faults/day15", {{"status", 500}});
  // Asked twice to show that a status fault stays until it is deleted, unlike fail_first, which
  // uses itself up.
  EXPECT_EQ(service_.Kind("day15")->status, 500);
  EXPECT_EQ(service_.Kind("day15")->status, 500);
  EXPECT_EQ(service_.Kind("hour24")->status, 200);
  service_.Delete("/standin/faults/day15");
  EXPECT_EQ(service_.Kind("day15")->status, 200);
}

TEST_F(WeatherStandinTest, FailFirstFaultHeals) {
  service_.Put("/standin/faults/hour24", {{"fail_first", 3}, {"fail_status", 503}});
  for (int i = 0; i < 3; ++i) EXPECT_EQ(service_.Kind("hour24")->status, 503) << i;
  EXPECT_EQ(service_.Kind("hour24")->status, 200);
  EXPECT_EQ(service_.Kind("hour24")->status, 200);
  const json log = service_.Get("/standin/requests");
  // Five queries since SetUp cleared the log: entries 0 to 2 met the fault, entries 3 and 4 were
  // answered.
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[0]["outcome"], "fault fail-first");
  EXPECT_EQ(log[3]["outcome"], "answered");
}

// Both faults keep status 200, so a client cannot detect them from the status. The malformed body
// still contains "aqi" but does not parse; the other parses and reports code 0 but has no data.
TEST_F(WeatherStandinTest, MalformedAndMissingDataFaults) {
  service_.Put("/standin/faults/air", {{"malformed", true}});
  service_.Put("/standin/faults/life", {{"missing_data", true}});
  auto air = service_.Kind("air");
  EXPECT_EQ(air->status, 200);
  EXPECT_FALSE(json::accept(air->body));
  EXPECT_THAT(air->body, HasSubstr("\"aqi\""));
  auto life = service_.Kind("life");
  EXPECT_EQ(life->status, 200);
  const json answer = json::parse(life->body);
  EXPECT_EQ(answer["code"], 0);
  EXPECT_FALSE(answer.contains("data"));
  EXPECT_TRUE(json::accept(service_.Kind("day15")->body));
}

TEST_F(WeatherStandinTest, DelayFault) {
  service_.Put("/standin/faults/realtime", {{"delay_ms", 400}});
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(service_.Kind("realtime")->status, 200);
  // Only a lower bound is checked: a loaded machine may take longer, but an answer sooner than 400
  // ms would mean the fault had no effect.
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(400));
  // Only the kind named waits: with a realtime delay far beyond the
  // connection's read timeout, another kind still gets its answer.
  service_.Put("/standin/faults/realtime", {{"delay_ms", 600000}});
  auto air = service_.Kind("air");
  ASSERT_TRUE(air) << "the air query waited for the realtime delay";
  EXPECT_EQ(air->status, 200);
}

TEST_F(WeatherStandinTest, FaultForAllReachesEveryRequest) {
  service_.Put("/standin/faults/all", {{"status", 502}});
  for (const char* kind : {"realtime", "hour24", "air", "day15", "life"}) EXPECT_EQ(service_.Kind(kind)->status, 502);
  EXPECT_EQ(service_.Ip()->status, 502);
  // Control requests keep their own statuses while the fault for all is active, 404 for an unknown
  // kind and 400 for a bad value. That also lets the next SetUp remove the fault.
  auto unknown = service_.Raw().Put("/standin/faults/moon", "{}", "application/json");
  EXPECT_EQ(unknown->status, 404);
  auto bad = service_.Raw().Put("/standin/faults/air", R"({"status": "x"})", "application/json");
  EXPECT_EQ(bad->status, 400);
}

TEST_F(WeatherStandinTest, FaultsFromTheCommandLine) {
  std::vector<std::string> args = BaseArgs();
  // The form is kind:fault, with hyphens where the JSON field has an underscore: missing-data
  // here, missing_data over HTTP.
  args.insert(args.end(), {"--fault", "day15:status=503", "--fault", "ip:missing-data"});
  StandinProcess faulty(kProgram, args);
  Connection connection(faulty.Port());
  EXPECT_EQ(connection.Kind("day15")->status, 503);
  EXPECT_EQ(connection.Kind("hour24")->status, 200);
  const json ip = json::parse(connection.Ip()->body);
  EXPECT_FALSE(ip.contains("content"));
  EXPECT_EQ(ip["status"], 0);
  EXPECT_EQ(faulty.Terminate(), 0);
}

TEST_F(WeatherStandinTest, IpLookupAnswersTheConfiguredCity) {
  auto result = service_.Ip();
  ASSERT_TRUE(result);
  ASSERT_EQ(result->status, 200);
  json answer = json::parse(result->body);
  EXPECT_EQ(KeysOf(answer), (Keys{"address", "content", "status"}));
  EXPECT_EQ(answer["status"], 0);
  EXPECT_EQ(KeysOf(answer["content"]), (Keys{"address", "address_detail", "point"}));
  EXPECT_EQ(KeysOf(answer["content"]["address_detail"]),
            (Keys{"city", "city_code", "district", "province", "street", "street_number"}));
  EXPECT_TRUE(answer["content"]["address_detail"]["city_code"].is_number_integer());
  EXPECT_EQ(answer["content"]["address_detail"]["province"], "北京市");
  EXPECT_EQ(answer["content"]["address"], "北京市");
  // bd09ll: degrees near Beijing.
  EXPECT_NEAR(std::stod(answer["content"]["point"]["x"].get<std::string>()), 116.4, 0.2);
  EXPECT_NEAR(std::stod(answer["content"]["point"]["y"].get<std::string>()), 39.9, 0.2);

  // The district is optional; the first PUT in SetUp gives none. The outer address line expects
  // the names without their 省 and 市 endings.
  service_.Put("/standin/ip", {{"province", "广东省"}, {"city", "深圳市"}, {"district", "南山区"}});
  answer = json::parse(service_.Ip()->body);
  EXPECT_EQ(answer["content"]["address"], "广东省深圳市");
  EXPECT_EQ(answer["content"]["address_detail"]["city"], "深圳市");
  EXPECT_EQ(answer["content"]["address_detail"]["district"], "南山区");
  EXPECT_EQ(answer["address"], "CN|广东|深圳|None|CHINANET|0|0");

  service_.Put("/standin/ip", {{"province", "火星省"}, {"city", "奥林帕斯市"}});
  EXPECT_EQ(json::parse(service_.Ip()->body)["content"]["address_detail"]["province"], "火星省");
}

TEST_F(WeatherStandinTest, IpLookupRefusals) {
  const json wrongKey = json::parse(service_.Ip("ak=wrong&coor=bd09ll")->body);
  // This status is a field in the JSON body, not the HTTP status: 0 means success there, so 200 is
  // a refusal.
  EXPECT_EQ(wrongKey["status"], 200);
  EXPECT_FALSE(wrongKey.contains("content"));
  EXPECT_EQ(service_.Ip("coor=bd09ll&ak=" + kDefaults.iplocation.ak)->status, 400);
  // Without coor the point is in planar metres.
  const json planar = json::parse(service_.Ip("ak=" + kDefaults.iplocation.ak)->body);
  // Degrees would be about 116 here, so a value above a million shows the other unit.
  EXPECT_GT(std::stod(planar["content"]["point"]["x"].get<std::string>()), 1e6);
  EXPECT_EQ(service_.Raw().Get("/location/ip?ak=" + kDefaults.iplocation.ak + "&coor=bd09ll")->status, 405);
}

// Refused requests are logged as well, in order of arrival. The whole log is searched as text, so
// a key would be found in whichever field it appeared.
TEST_F(WeatherStandinTest, RequestLogRecordsWithoutSecrets) {
  service_.Kind("hour24");
  service_.Weather("cityId=2&token=" + TokenOf("air"), "wrong");
  service_.Ip();
  const json log = service_.Get("/standin/requests");
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0]["kind"], "hour24");
  EXPECT_EQ(log[0]["cityId"], "2");
  EXPECT_EQ(log[0]["status"], 200);
  EXPECT_EQ(log[0]["at"], kNow);
  EXPECT_EQ(log[1]["outcome"], "wrong app code");
  EXPECT_EQ(log[1]["status"], 401);
  EXPECT_EQ(log[2]["service"], "ip");
  const std::string text = log.dump();
  for (const std::string& secret : {kDefaults.weather.app_code, TokenOf("hour24"), kDefaults.iplocation.ak}) {
    EXPECT_EQ(text.find(secret), std::string::npos);
  }
  // An id that is not even UTF-8 is refused and logged, and the log still reads.
  EXPECT_EQ(service_.Weather("cityId=%FF%FE&token=" + TokenOf("air"))->status, 400);
  // Three earlier entries plus the refused one. nlohmann's dump throws by default on text that is
  // not UTF-8, so the raw id copied into an entry could make the log unreadable.
  EXPECT_EQ(service_.Get("/standin/requests").size(), 4u);
}

TEST_F(WeatherStandinTest, KeysComeFromTheSettingsFileAndFlags) {
  // The file sets the application code, the day15 token and the ak; the flag sets the air token.
  // Keys that neither names, such as the hour24 token, must keep their defaults.
  const json settings = {
      {"weather",
       {{"app_code", "0123456789abcdef0123456789abcdef"}, {"tokens", {{"day15", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}}}}},
      {"iplocation", {{"ak", "SettingsAk0000000000000000000000x"}}}};
  const fs::path file = WriteFile(scratch_ / "settings.json", settings.dump());
  std::vector<std::string> args = BaseArgs();
  args.insert(args.end(), {"--settings", file.string(), "--token-air", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"});
  StandinProcess configured(kProgram, args);
  Connection connection(configured.Port());
  const std::string code = "0123456789abcdef0123456789abcdef";
  // The default application code is no longer accepted and gives 401. Further down, the replaced
  // day15 token comes with the right code and so gives 400 instead.
  EXPECT_EQ(connection.Weather("cityId=2&token=" + TokenOf("hour24"))->status, 401);
  auto day15 = connection.Weather("cityId=2&token=aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", code);
  ASSERT_EQ(day15->status, 200);
  EXPECT_TRUE(json::parse(day15->body)["data"].contains("forecast"));
  EXPECT_EQ(connection.Weather("cityId=2&token=" + TokenOf("day15"), code)->status, 400);
  auto air = connection.Weather("cityId=2&token=bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", code);
  ASSERT_EQ(air->status, 200);
  EXPECT_TRUE(json::parse(air->body)["data"].contains("aqi"));
  EXPECT_EQ(connection.Weather("cityId=2&token=" + TokenOf("hour24"), code)->status, 200);
  EXPECT_TRUE(json::parse(connection.Ip("ak=SettingsAk0000000000000000000000x&coor=bd09ll")->body).contains("content"));
  EXPECT_EQ(configured.Terminate(), 0);
}

TEST_F(WeatherStandinTest, RefusesToStartWithoutWhatItNeeds) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // These runs pass --port themselves, since RunToEnd takes the arguments as they are. In the
  // third case the air and life tokens are equal; in the last, the port is already held by the
  // suite's own server.
  const std::vector<Case> cases = {
      {{"--port", "0", "--city-table", (scratch_ / "missing.json").string()}, "cannot read the city table"},
      {{"--port", "0", "--data-dir", scratch_.string()}, "no city table \"Data/CityId\""},
      {{"--port", "0", "--city-table", cityTable_.string(), "--token-air", TokenOf("life")}, "cannot be told apart"},
      {{"--port", "0", "--fault", "day15:status=abc"}, "status must be a whole number"},
      {{"--port", std::to_string(server_->Port()), "--city-table", cityTable_.string()}, "cannot listen"},
  };
  for (const Case& c : cases) {
    const auto run = tarnvale_test::RunToEnd(kProgram, c.args);
    EXPECT_EQ(run.exitStatus, 2) << c.message;
    EXPECT_THAT(run.output, HasSubstr(c.message));
    EXPECT_EQ(run.output.find(TokenOf("life")), std::string::npos) << "no secret in messages";
  }
}

TEST_F(WeatherStandinTest, StopsPromptlyOnTerminate) {
  std::vector<std::string> args = BaseArgs();
  // The one failure to come is used up as the query meets the fault, just
  // before its delay: the fault board shows when the query is waiting.
  args.insert(args.end(), {"--fault", "all:delay-ms=600000,fail-first=1"});
  auto delayed = std::make_unique<StandinProcess>(kProgram, args);
  // The query blocks, so it runs on its own thread and connection. The port is copied into the
  // lambda, so the thread does not touch `delayed`.
  std::thread waiting([port = delayed->Port()] { Connection(port).Kind("hour24"); });
  Connection control(delayed->Port());
  bool inDelay = false;
  for (const auto asked = std::chrono::steady_clock::now();
       !inDelay && std::chrono::steady_clock::now() - asked < std::chrono::seconds(20);) {
    // The fault starts with one failure to come; 0 means the query has met it and is now in its
    // ten-minute delay. Terminating earlier would not test a server with a waiting request.
    inDelay = control.Get("/standin/faults")["all"]["fail_first"] == 0;
    if (!inDelay) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // EXPECT and not ASSERT: returning here would destroy a thread that has not been joined, which
  // ends the whole program.
  EXPECT_TRUE(inDelay) << "the query never reached the stand-in";
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(delayed->Terminate(), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  // Joined once the server has gone; the query then ends with its connection, or at the latest by
  // the 20 s read timeout.
  waiting.join();
}

}  // namespace
