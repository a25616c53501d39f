// The weather client against the real stand-in service on an ephemeral
// loopback port: the first start with its IP lookup, the cache on a restart,
// refusals, retries and the real-time query.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/save_data_com.h"
#include "core/save_manager_com.h"
#include "core/settings.h"
#include "platform/res/resources.h"
#include "platform/runtime/log.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/time.h"
#include "platform/runtime/wall_clock.h"
#include "standin_process.h"
#include "support/date_time_printing.h"
#include "support/temp_home.h"
#include "support/test_settings.h"
#include "weather/answer_text.h"
#include "weather/city_id_dic.h"
#include "weather/weather_getter.h"
#include "weather/weather_requests.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;
using tarnvale_test::StandinProcess;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kProgram = WEATHER_STANDIN_PROGRAM;
constexpr const char* kStandinNow = "2025-01-31 10:20:00";
const DateTime kNow(2025, 1, 31, 10, 20, 0, 0, DateTimeKind::Local);
// Game time per frame, so 20 frames make one game second. The retry test allows two frames of
// slack on its upper bounds.
constexpr double kFrameSeconds = 0.05;

fs::path DataDir() { return fs::path(TARNVALE_SOURCE_DIR) / "data"; }

// The city id of a district of the packaged table.
std::string IdOf(const std::string& province, const std::string& city, const std::string& district) {
  // Sets the root itself, so the result does not depend on what the caller had set.
  platform::Resources::SetDataRoot(DataDir());
  const CityIDDic table = LoadCityIDDic();
  for (std::size_t i = 0; i < table.ProvinceKeyList.size(); ++i) {
    if (table.ProvinceKeyList[i] != province) continue;
    // The table is parallel lists: entry i of ProvinceKeyList owns entry i of SecondCityList, and
    // the same pairing holds for j and k down to the id in CityIdList.
    const SecondCityDic& cities = table.SecondCityList[i];
    for (std::size_t j = 0; j < cities.SecondCityKeyList.size(); ++j) {
      if (cities.SecondCityKeyList[j] != city) continue;
      const ThirdCityDic& districts = cities.ThirdCityDic[j];
      for (std::size_t k = 0; k < districts.ThirdCityKeyList.size(); ++k) {
        if (districts.ThirdCityKeyList[k] == district) return districts.CityIdList[k];
      }
    }
  }
  // A name the table does not have ends the test with that name in the message, instead of giving
  // an empty id to compare against.
  throw std::runtime_error("no district " + province + city + district);
}

class WeatherClientTest : public ::testing::Test {
 protected:
  // Takes the data root before SetUp replaces it, so TearDown can put the old one back for the
  // next test.
  WeatherClientTest() : previousRoot_(platform::Resources::DataRoot()) {}

  void SetUp() override {
    platform::Resources::SetDataRoot(DataDir());
    platform::Log::SetEnabled(false);  // answers are logged whole; tests that read the log switch it on
    StartRuntime();
  }

  // The runtime stops first because quitting saves: at this point the temporary home, the fixed
  // clock and the test's settings are all still in place. The settings are then reset, since their
  // base URLs name a port that ends with this fixture.
  void TearDown() override {
    StopRuntime();
    game::Settings::SetCurrent(testsupport::TestSettings());
    platform::Resources::SetDataRoot(previousRoot_);
    platform::Log::SetEnabled(logWasEnabled_);
  }

  // Log lines written while `body` runs.
  std::string Logged(const std::function<void()>& body) {
    // GoogleTest allows one stderr capture at a time, so calls must not be nested. An ASSERT
    // inside `body` leaves only the lambda, so callers check the outcome again after this returns.
    platform::Log::SetEnabled(true);
    ::testing::internal::CaptureStderr();
    body();
    platform::Log::SetEnabled(false);
    return ::testing::internal::GetCapturedStderr();
  }

  // The stand-in with its clock frozen at the client's time; the client's
  // settings point at it.
  void StartStandin(std::vector<std::string> args = {}) {
    args.insert(args.end(), {"--data-dir", DataDir().string(), "--now", kStandinNow});
    // The constructor returns only once the program has printed its port, so Port() is ready on
    // the next line. When a test calls this repeatedly, the new process is up before the
    // assignment ends the old one; each has its own ephemeral port, so they do not collide.
    standin_ = std::make_unique<StandinProcess>(kProgram, args);
    control_ = std::make_unique<httplib::Client>("127.0.0.1", standin_->Port());
    control_->set_read_timeout(10);
    // Starts from fresh test settings, not the current ones, so changes by an earlier call do not
    // carry over. One process serves both weather and IP lookup, hence the shared base URL.
    game::Settings settings = testsupport::TestSettings();
    settings.weather.base_url = "http://127.0.0.1:" + std::to_string(standin_->Port());
    settings.iplocation.base_url = settings.weather.base_url;
    game::Settings::SetCurrent(settings);
  }

  void StartRuntime() {
    runtime_ = std::make_unique<platform::Runtime>();
    platform::Node::Create("SaveManager")->AddComponent<SaveManagerCom>();
  }

  // Quitting saves; the next start reads the save file again, like a new process.
  void StopRuntime() {
    // Nothing to do when no runtime exists, for example when SetUp ended before making one and
    // TearDown still runs.
    if (!runtime_) return;
    runtime_->Shutdown();
    runtime_.reset();
  }

  // Ends the running client without starting another. Copy whatever is needed from the old client
  // first, and call StartClient afterwards.
  void Restart() {
    StopRuntime();
    StartRuntime();
  }

  // Asks for the instance on each call instead of keeping a reference, so it still reaches the
  // current save after Restart.
  static SaveDataCom& Save() { return SaveDataCom::Instance(); }

  // As if the player had picked the city with id "2": no IP lookup.
  static void ChooseCity2() {
    // Id and name are both needed: "2" with an empty name is the state of a new save, which makes
    // the client look the city up. Call this before StartClient.
    Save().NowCityId = "2";
    Save().NowCity = "东城区";
  }

  // Returns after exactly one frame. Answers restored from the save are already in the client by
  // then, while answers from the network need further frames to be delivered.
  WeatherGetter& StartClient() {
    WeatherGetter* getter = platform::Node::Create("WeatherGetter")->AddComponent<WeatherGetter>();
    runtime_->RunFrame(kFrameSeconds);  // Start
    return *getter;
  }

  // Each frame adds 0.05 s of game time but sleeps at least 2 ms of real time, so game time runs
  // at most about 25 times as fast as real time. The sleep gives requests on the way a chance to
  // finish.
  void Frame() {
    runtime_->RunFrame(kFrameSeconds);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }

  // Frames of game time, each with a moment for answers on the way to land.
  void PumpFor(double seconds) {
    // Counts game time: 2.5 means about 50 frames, give or take one for rounding in the sum.
    for (double passed = 0; passed < seconds; passed += kFrameSeconds) Frame();
  }

  // The limit is real time, unlike PumpFor's argument. The condition is checked before the first
  // frame, so one that already holds costs no game time. A timeout returns false, so callers must
  // assert the result.
  bool PumpUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Frame();
    }
    return true;
  }

  // ReceivedReal is left out because starting the client does not send the real-time query.
  static bool AllFour(const WeatherGetter& getter) {
    return getter.Received24H && getter.Received15D && getter.ReceivedAir && getter.ReceivedLife;
  }

  // Reading or clearing the log adds no entry to it, which is why tests can expect it to be empty
  // after a quiet restart.
  json Requests() {
    auto result = control_->Get("/standin/requests");
    if (!result || result->status != 200) throw std::runtime_error("cannot read the stand-in's request log");
    return json::parse(result->body);
  }

  void ClearRequests() {
    auto result = control_->Delete("/standin/requests");
    if (!result || result->status != 204) throw std::runtime_error("cannot clear the stand-in's request log");
  }

  // The answered requests of one kind ("hour24", "day15" ... or "ip").
  std::vector<json> RequestsOf(const std::string& kind) {
    std::vector<json> found;
    for (const json& entry : Requests()) {
      // An IP entry is known by its service, a weather entry by its kind. value() yields null
      // where an entry has no kind, which simply compares unequal.
      const bool isKind = kind == "ip" ? entry["service"] == "ip" : entry.value("kind", json()) == kind;
      if (isKind) found.push_back(entry);
    }
    return found;
  }

  // Waits up to `milliseconds`, without running frames, until the stand-in
  // has answered `count` requests of a kind; false when it has not.
  bool AwaitAnsweredFor(const std::string& kind, std::size_t count, int milliseconds) {
    // No frame runs here, so game time stands still and a pending retry delay does not shrink.
    // `count` is the total since the log was last cleared, not the number of new requests.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (RequestsOf(kind).size() < count) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  // As above, then until the answers are on the main loop's queue (`queued`
  // of them, counting those of other requests still undelivered), so the
  // next frame hands them to the client.
  void AwaitAnswered(const std::string& kind, std::size_t count, std::size_t queued = 1) {
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_TRUE(AwaitAnsweredFor(kind, count, 10000)) << "no " << kind << " request #" << count;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (runtime_->MainQueue().PendingCount() < queued) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the " << kind << " answer never reached the client";
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  TempHome home_;
  platform::ManualWallClock clock_{kNow, TimeSpan::FromHours(8)};
  platform::ScopedWallClock installed_{clock_};
  fs::path previousRoot_;
  bool logWasEnabled_ = platform::Log::Enabled();
  std::unique_ptr<StandinProcess> standin_;
  std::unique_ptr<httplib::Client> control_;
  std::unique_ptr<platform::Runtime> runtime_;
};

// Covers the whole first start: lookup, four queries, parsed answers, saved texts and log lines.
// Each weather query is expected once and with the id found by the lookup, so none may go out for
// the default city first.
TEST_F(WeatherClientTest, ANewSaveLooksUpTheCityAndFetchesTheFourKinds) {
  StartStandin({"--ip-province", "黑龙江省", "--ip-city", "哈尔滨市"});
  WeatherGetter* started = nullptr;
  bool fetched = false;
  // Only the waiting happens under capture; the ASSERT on `fetched` comes after, where it can end
  // the test itself.
  const std::string logged = Logged([&] {
    started = &StartClient();
    fetched = PumpUntil([&] { return AllFour(*started); });
  });
  ASSERT_TRUE(fetched);
  WeatherGetter& getter = *started;

  const std::string daoli = IdOf("黑龙江省", "哈尔滨市", "道里区");
  EXPECT_EQ(Save().NowCityId, daoli);
  EXPECT_EQ(Save().NowCity, "道里区");
  EXPECT_FALSE(getter.IdDic.ProvinceKeyList.empty());
  EXPECT_TRUE(getter.IsDayTime);  // 10:20
  EXPECT_EQ(RequestsOf("ip").size(), 1u);
  for (const char* kind : {"hour24", "air", "day15", "life"}) {
    const auto asked = RequestsOf(kind);
    ASSERT_EQ(asked.size(), 1u) << kind;
    EXPECT_EQ(asked[0]["cityId"], daoli) << kind;
    EXPECT_EQ(asked[0]["status"], 200) << kind;
  }
  EXPECT_TRUE(RequestsOf("realtime").empty());
  EXPECT_FALSE(getter.ReceivedReal);

  ASSERT_TRUE(getter.Received24H->data && getter.Received24H->data->city);
  EXPECT_EQ(getter.Received24H->data->city->name, "道里区");
  EXPECT_EQ(getter.Received24H->data->hourly.size(), 24u);
  EXPECT_FALSE(getter.Received24H->data->hourly[1].windlevel.empty());
  ASSERT_TRUE(getter.Received15D->data);
  EXPECT_EQ(getter.Received15D->data->forecast.size(), 16u);
  ASSERT_TRUE(getter.ReceivedAir->data && getter.ReceivedAir->data->aqi);
  EXPECT_FALSE(getter.ReceivedAir->data->aqi->value.empty());
  ASSERT_TRUE(getter.ReceivedLife->data && getter.ReceivedLife->data->liveIndex);
  const auto& life = getter.ReceivedLife->data->liveIndex->Date;
  ASSERT_FALSE(life.empty());
  EXPECT_TRUE(std::any_of(life.begin(), life.end(), [](const LiveInfos& each) { return each.name == "感冒指数"; }));
  // The client replaces today's date throughout the text, not only in the key, so an update time
  // that began with "2025-01-31" now begins with "Date".
  EXPECT_THAT(life[0].updatetime, ::testing::StartsWith("Date "));

  // The save holds the texts (today's life date rewritten) and their times.
  std::string error;
  // Parsing the saved text again must give an answer equal to the one in memory, which shows that
  // the two were stored from the same content.
  EXPECT_EQ(TryParseAnswerText<Receive24H>(Save().Weather24H.value_or(""), "24H", error), getter.Received24H);
  EXPECT_EQ(TryParseAnswerText<Receive15D>(Save().Weather15D.value_or(""), "15天", error), getter.Received15D);
  EXPECT_EQ(TryParseAnswerText<ReveiveAir>(Save().WeatherAir.value_or(""), "空气质量", error), getter.ReceivedAir);
  EXPECT_THAT(Save().LifeSuggest.value_or(""), HasSubstr("\"Date\""));
  EXPECT_THAT(Save().LifeSuggest.value_or(""), Not(HasSubstr("2025-01-31")));
  // Equality holds to the tick because clock_ does not move while frames run.
  EXPECT_EQ(Save().Weather24HGetTime, kNow);
  EXPECT_EQ(Save().WeatherOtherGetTime, kNow);

  EXPECT_THAT(logged, HasSubstr("配置：调用200"));
  EXPECT_THAT(logged, HasSubstr("匹配了省黑龙江省"));
  for (const char* tag : {"24H{", "空气质量{", "15天{", "生活指数{"}) EXPECT_THAT(logged, HasSubstr(tag));
  const game::Settings& keys = game::Settings::Current();
  // Answers are logged whole, so this checks that the keys sent with the requests stay out of the
  // log. The real-time token is not in the list because that query is not sent here.
  for (const std::string& secret : {keys.weather.app_code, keys.weather.tokens.hour24, keys.weather.tokens.air,
                                    keys.weather.tokens.day15, keys.weather.tokens.life, keys.iplocation.ak}) {
    EXPECT_THAT(logged, Not(HasSubstr(secret)));
  }
}

TEST_F(WeatherClientTest, TheIpAnswerChoosesTheCityOrLeavesTheDefault) {
  struct IpCase {
    const char* name;
    std::vector<std::string> standinArgs;
    std::string cityId;
    std::string city;
  };
  // The first two cases find a city; the other four must leave id "2" with no name. Expected ids
  // are read from the packaged table, so a change of ids there needs no change here.
  const std::vector<IpCase> cases = {
      {"a city whose district shares its name",
       {"--ip-province", "广东省", "--ip-city", "东莞市"},
       IdOf("广东省", "东莞市", "东莞市"),
       "东莞市"},
      {"a city without a named district: the province's first",
       {"--ip-province", "辽宁省", "--ip-city", "大连市"},
       IdOf("辽宁省", "沈阳市", "和平区"),
       "和平区"},
      {"a province the table lacks", {"--ip-province", "火星省", "--ip-city", "奥林帕斯市"}, "2", ""},
      {"the service failing", {"--fault", "ip:status=500"}, "2", ""},
      {"an answer without content", {"--fault", "ip:missing-data"}, "2", ""},
      {"an answer cut short", {"--fault", "ip:malformed"}, "2", ""},
  };
  for (const IpCase& each : cases) {
    SCOPED_TRACE(each.name);
    Restart();
    Save() = SaveDataCom::GetDefaultSaveData();  // a new player each time
    StartStandin(each.standinArgs);
    WeatherGetter& getter = StartClient();
    ASSERT_TRUE(PumpUntil([&] { return AllFour(getter); }));
    EXPECT_EQ(Save().NowCityId, each.cityId);
    EXPECT_EQ(Save().NowCity.value_or(""), each.city);
    EXPECT_EQ(RequestsOf("ip").size(), 1u);
    ASSERT_TRUE(getter.Received24H->data && getter.Received24H->data->city);
    // Shows that the weather was asked for the chosen city, not merely that the id was saved.
    EXPECT_EQ(std::to_string(getter.Received24H->data->city->cityId), each.cityId);
  }
}

TEST_F(WeatherClientTest, ARestartHalfAnHourLaterRestoresEverythingFromTheSave) {
  StartStandin();
  // The init-capture runs StartClient once, when the lambda is made; the repeated polls all look
  // at that same client.
  ASSERT_TRUE(PumpUntil([&, &getter = StartClient()] { return AllFour(getter); }));
  const WeatherGetter& before = *WeatherGetter::ExistingInstance();
  // Copies, because Restart ends the client that holds the originals.
  const auto hours = before.Received24H;
  const auto days = before.Received15D;
  const auto air = before.ReceivedAir;
  const auto life = before.ReceivedLife;

  // The save is written with fetch times of 10:20, then the clock moves to 10:50, so the next
  // start finds answers 30 minutes old. The log is cleared once the first client has stopped,
  // leaving only requests of the second.
  Restart();
  clock_.Advance(TimeSpan::FromMinutes(30));
  ClearRequests();
  WeatherGetter& getter = StartClient();
  EXPECT_TRUE(AllFour(getter)) << "restored at start";
  // Long enough for a stray query, or a retry after one second, to show up in the log.
  PumpFor(2.5);
  EXPECT_TRUE(Requests().empty()) << Requests().dump();
  EXPECT_EQ(getter.Received24H, hours);
  EXPECT_EQ(getter.Received15D, days);
  EXPECT_EQ(getter.ReceivedAir, air);
  EXPECT_EQ(getter.ReceivedLife, life);
}

TEST_F(WeatherClientTest, AStoredTextThatNoLongerReadsIsFetchedAgain) {
  StartStandin();
  ASSERT_TRUE(PumpUntil([&, &getter = StartClient()] { return AllFour(getter); }));
  // JSON cut off in the middle. Restart writes it to the save file, and the new client has to read
  // it back. The clock stays put, so the other three texts are still fresh and only day15 may be
  // asked again.
  Save().Weather15D = R"({"code": 0, "data": {"forecast": [)";
  Restart();
  ClearRequests();
  WeatherGetter& getter = StartClient();
  ASSERT_TRUE(PumpUntil([&] { return AllFour(getter); }));
  PumpFor(1.5);
  const json asked = Requests();
  ASSERT_EQ(asked.size(), 1u) << asked.dump();
  EXPECT_EQ(asked[0]["kind"], "day15");
  EXPECT_EQ(getter.Received15D->data->forecast.size(), 16u);
}

// A bad answer must not overwrite what the save holds. With the clock at 12:20, hour24 keeps its
// text and its time of 10:20, while the other three share one time that moves on to 12:20.
TEST_F(WeatherClientTest, AnAnswerThatCannotBeReadKeepsTheLastGoodTextAndIsRetried) {
  StartStandin();
  ChooseCity2();
  WeatherGetter& getter = StartClient();
  ASSERT_TRUE(PumpUntil([&] { return AllFour(getter); }));
  const SaveDataCom good = Save();

  ASSERT_EQ(control_->Put("/standin/faults/hour24", R"({"malformed": true})", "application/json")->status, 200);
  clock_.Advance(TimeSpan::FromHours(2));
  getter.GetWeatherData("2", true);
  ASSERT_TRUE(PumpUntil([&] { return getter.Received15D && getter.ReceivedAir && getter.ReceivedLife; }));
  // The first fetch, the forced one and two retries.
  ASSERT_TRUE(PumpUntil([&] { return RequestsOf("hour24").size() >= 4; }));
  EXPECT_FALSE(getter.Received24H);
  EXPECT_EQ(Save().Weather24H, good.Weather24H);
  EXPECT_EQ(Save().Weather24HGetTime, kNow);
  EXPECT_EQ(Save().WeatherOtherGetTime, kNow + TimeSpan::FromHours(2));

  // Nothing is asked by hand after this; the client's own retries must bring the answer.
  ASSERT_EQ(control_->Delete("/standin/faults/hour24")->status, 204);
  ASSERT_TRUE(PumpUntil([&] { return getter.Received24H.has_value(); }));
  EXPECT_EQ(Save().Weather24HGetTime, kNow + TimeSpan::FromHours(2));
}

TEST_F(WeatherClientTest, AWrongAppCodeIsRefusedAndRetriedUntilTheCodeIsRight) {
  StartStandin({"--app-code", "ffffffffffffffffffffffffffffffff"});
  ChooseCity2();
  WeatherGetter& getter = StartClient();
  const std::vector<std::string> kinds = {"hour24", "air", "day15", "life"};
  ASSERT_TRUE(PumpUntil([&] {
    return std::all_of(kinds.begin(), kinds.end(),
                       [&](const std::string& kind) { return RequestsOf(kind).size() >= 3; });
  }));
  for (const json& entry : Requests()) EXPECT_EQ(entry["status"], 401) << entry.dump();
  EXPECT_FALSE(getter.Received24H || getter.Received15D || getter.ReceivedAir || getter.ReceivedLife);
  EXPECT_EQ(Save().Weather24H, "");
  EXPECT_EQ(Save().LifeSuggest, "");
  EXPECT_EQ(Save().Weather24HGetTime, DateTime(2019, 1, 1));

  game::Settings settings = game::Settings::Current();
  // Changed while the client runs and without a restart, so the retries must pick up the current
  // settings.
  settings.weather.app_code = "ffffffffffffffffffffffffffffffff";
  game::Settings::SetCurrent(settings);
  EXPECT_TRUE(PumpUntil([&] { return AllFour(getter); }));
  EXPECT_EQ(Save().Weather24HGetTime, kNow);
}

TEST_F(WeatherClientTest, AFailingQueryIsRetriedAfterOneSecondThenBacksOffUntilItSucceeds) {
  StartStandin({"--fault", "day15:fail-first=3"});
  ChooseCity2();
  WeatherGetter* started = nullptr;
  std::vector<double> retryDelays;
  const std::string logged = Logged([&] {
    WeatherGetter& getter = *(started = &StartClient());
    // The first fetch asks for the four kinds at once; their answers land together.
    for (const char* kind : {"hour24", "air", "life"}) AwaitAnswered(kind, 1, 0);
    for (std::size_t failures = 1; failures <= 3; ++failures) {
      // No frame runs while the query is out, so the failure lands in the next one.
      AwaitAnswered("day15", failures, failures == 1 ? 4 : 1);
      Frame();
      const double failedAt = platform::Time::GameTime();
      EXPECT_FALSE(getter.Received15D);
      // Frames up to 0.1 s before the earliest moment the retry may go, then
      // one at a time, each awaiting the socket once the retry may be out.
      const double earliest = failures == 1 ? 1.0 : 0.75 * static_cast<double>(1 << (failures - 1));
      while (RequestsOf("day15").size() == failures) {
        ASSERT_LT(platform::Time::GameTime() - failedAt, 10.0) << "no retry";
        Frame();
        // From the earliest moment on, each frame waits up to 200 ms of real time for the request
        // to be logged. Without that, further frames would add game time while the request is
        // still on its way, and the delay would measure too long. The 1e-6 absorbs rounding in
        // summed frame times.
        if (platform::Time::GameTime() - failedAt >= earliest - 1e-6) AwaitAnsweredFor("day15", failures + 1, 200);
      }
      retryDelays.push_back(platform::Time::GameTime() - failedAt);
    }
    EXPECT_TRUE(PumpUntil([&] { return AllFour(getter); }));
  });
  WeatherGetter& getter = *started;

  // One second after the first failure, then doubling less up to a quarter.
  ASSERT_EQ(retryDelays.size(), 3u);
  // The full delays are 1, 2 and 4 s, the last two shortened by up to a quarter. Two frames, 0.1
  // s, are added on top because a retry can only go out when a frame runs.
  EXPECT_GE(retryDelays[0], 1.0 - 1e-6);
  EXPECT_LE(retryDelays[0], 1.0 + 2 * kFrameSeconds);
  EXPECT_GE(retryDelays[1], 1.5 - 1e-6);
  EXPECT_LE(retryDelays[1], 2.0 + 2 * kFrameSeconds);
  EXPECT_GE(retryDelays[2], 3.0 - 1e-6);
  EXPECT_LE(retryDelays[2], 4.0 + 2 * kFrameSeconds);
  const auto asked = RequestsOf("day15");
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_EQ(asked[2]["status"], 500);
  EXPECT_EQ(asked[3]["status"], 200);
  EXPECT_EQ(RequestsOf("hour24").size(), 1u);
  EXPECT_THAT(logged, HasSubstr("配置：调用500"));
  EXPECT_EQ(getter.Received15D->data->forecast.size(), 16u);

  // A success starts the count again: the next failure is retried after one second.
  EXPECT_DOUBLE_EQ(getter.QueryFailed(WeatherQueryKind::Day15), 1.0);
}

TEST_F(WeatherClientTest, AFailedIpLookupIsTriedAgainOnTheNextStart) {
  StartStandin({"--fault", "ip:status=500"});
  WeatherGetter& first = StartClient();
  ASSERT_TRUE(PumpUntil([&] { return AllFour(first); }));
  // The default id with an empty name marks the lookup as still open, though the weather for that
  // id was fetched.
  EXPECT_EQ(Save().NowCityId, "2");
  EXPECT_EQ(Save().NowCity.value_or(""), "");

  // The service is well again; the default city without a name is looked up again.
  ASSERT_EQ(control_->Delete("/standin/faults/ip")->status, 204);
  ASSERT_EQ(control_->Put("/standin/ip", R"({"province": "黑龙江省", "city": "哈尔滨市"})", "application/json")->status,
            200);
  Restart();
  WeatherGetter& second = StartClient();
  // Waits for the name, not for AllFour, which could already hold with the answers restored for
  // city "2".
  ASSERT_TRUE(PumpUntil([&] { return Save().NowCity.has_value() && !Save().NowCity->empty(); }));
  EXPECT_EQ(Save().NowCityId, IdOf("黑龙江省", "哈尔滨市", "道里区"));
  ASSERT_TRUE(PumpUntil([&] { return AllFour(second); }));

  // Once matched, later starts leave the city alone.
  Restart();
  ClearRequests();
  ASSERT_TRUE(PumpUntil([&, &third = StartClient()] { return AllFour(third); }));
  PumpFor(1);
  EXPECT_TRUE(RequestsOf("ip").empty());
}

// The three seconds of frames are well beyond the one-second first retry of the other kinds, so a
// retry would show as a second request. The save is compared whole, before and after both a failed
// and a good answer.
TEST_F(WeatherClientTest, TheRealTimeQueryIsNeverRetriedAndNeverStored) {
  StartStandin({"--fault", "realtime:status=500"});
  ChooseCity2();
  WeatherGetter& getter = StartClient();
  ASSERT_TRUE(PumpUntil([&] { return AllFour(getter); }));
  const SaveDataCom saved = Save();

  getter.GetRealTimeWeatherById("2");
  AwaitAnswered("realtime", 1);
  PumpFor(3);
  EXPECT_EQ(RequestsOf("realtime").size(), 1u);
  EXPECT_FALSE(getter.ReceivedReal);

  ASSERT_EQ(control_->Delete("/standin/faults/realtime")->status, 204);
  getter.GetRealTimeWeatherById("2");
  ASSERT_TRUE(PumpUntil([&] { return getter.ReceivedReal.has_value(); }));
  ASSERT_TRUE(getter.ReceivedReal->data && getter.ReceivedReal->data->condition);
  EXPECT_FALSE(getter.ReceivedReal->data->condition->condition.empty());
  EXPECT_EQ(RequestsOf("realtime").size(), 2u);
  EXPECT_EQ(Save(), saved);
}

}  // namespace
}  // namespace game
