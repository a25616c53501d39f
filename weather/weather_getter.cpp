/*
 * Gets four kinds of weather data from the save while they are recent and over HTTP otherwise.
 * Start settles the city, if need be through an IP lookup, and ends in GetWeatherData, which
 * restores or queries each kind. A CachedKind names the members one kind uses, so the same
 * templates serve all four. An answer is parsed on a worker, then put into the save and the
 * getter's record; a failed or unreadable one is queried again after a delay that depends on the
 * failures in a row. Real-time weather uses neither save nor retry.
 */
#include "weather/weather_getter.h"

#include "core/http_limits.h"
#include "core/save_data_com.h"
#include "core/settings.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/log.h"
#include "platform/runtime/random.h"
#include "weather/answer_text.h"
#include "weather/city_info.h"
#include "weather/city_match.h"
#include "weather/life_date_rewrite.h"
#include "weather/retry_backoff.h"
#include "weather/weather_requests.h"

namespace game {
namespace {

// The city asked for when neither the save nor the IP lookup gives one.
constexpr const char* kDefaultCityId = "2";

// One of the four kinds that are kept in the save: where its text, time and
// record live and how its answer is logged.
template <class Answer>
struct CachedKind {
  WeatherQueryKind query;
  const char* tag;  // log line prefix of a good answer
  bool logsStatus;  // logs "配置：调用<status>" on every answer
  bool rewritesLifeDate;
  std::optional<std::string> SaveDataCom::*text;
  platform::DateTime SaveDataCom::*time;
  std::optional<Answer> WeatherGetter::*record;
  // Used both for the fetch after an unsuccessful restore and for retries.
  WeatherGetter::Query again;
};

const CachedKind<Receive24H> k24H{.query = WeatherQueryKind::Hour24,
                                  .tag = "24H",
                                  .logsStatus = false,
                                  .rewritesLifeDate = false,
                                  .text = &SaveDataCom::Weather24H,
                                  .time = &SaveDataCom::Weather24HGetTime,
                                  .record = &WeatherGetter::Received24H,
                                  .again = &WeatherGetter::Get24HById};
// Air, 15-day and life share WeatherOtherGetTime, so a good answer to one of them sets the date
// that IsGetWeatherOther checks for all three; 24H has a time of its own.
const CachedKind<ReveiveAir> kAir{.query = WeatherQueryKind::Air,
                                  .tag = "空气质量",
                                  .logsStatus = false,
                                  .rewritesLifeDate = false,
                                  .text = &SaveDataCom::WeatherAir,
                                  .time = &SaveDataCom::WeatherOtherGetTime,
                                  .record = &WeatherGetter::ReceivedAir,
                                  .again = &WeatherGetter::GetAirById};
const CachedKind<Receive15D> k15D{.query = WeatherQueryKind::Day15,
                                  .tag = "15天",
                                  .logsStatus = true,
                                  .rewritesLifeDate = false,
                                  .text = &SaveDataCom::Weather15D,
                                  .time = &SaveDataCom::WeatherOtherGetTime,
                                  .record = &WeatherGetter::Received15D,
                                  .again = &WeatherGetter::Get15DById};
const CachedKind<ReceiveLife> kLife{.query = WeatherQueryKind::Life,
                                    .tag = "生活指数",
                                    .logsStatus = true,
                                    .rewritesLifeDate = true,
                                    .text = &SaveDataCom::LifeSuggest,
                                    .time = &SaveDataCom::WeatherOtherGetTime,
                                    .record = &WeatherGetter::ReceivedLife,
                                    .again = &WeatherGetter::GetLifeSuggestById};

std::string StatusLine(const platform::HttpResponse& response) {
  return "配置：调用" + std::to_string(response.status);
}

// A good answer as the worker read it: the text to store (today's life date
// rewritten) and its record, or why it does not read.
template <class Answer>
struct ReadAnswer {
  std::string text;
  std::optional<Answer> answer;
  std::string error;
};

template <class Answer>
ReadAnswer<Answer> ReadCachedAnswer(const CachedKind<Answer>& kind, const platform::DateTime& today,
                                    const platform::HttpResponse& response) {
  ReadAnswer<Answer> read;
  // Any other status leaves answer and error empty, and OnCachedAnswer goes by the response
  // itself.
  if (response.status != 200) return read;
  // Rewriting before parsing puts the renamed key into the saved text too, so Restore can parse it
  // later without knowing the day it was fetched.
  read.text = kind.rewritesLifeDate ? RewriteLifeDate(response.body, today) : response.body;
  read.answer = TryParseAnswerText<Answer>(read.text, kind.tag, read.error);
  return read;
}

// Only a text that reads is stored: the save keeps the last good answer, and
// a bad one is retried instead.
template <class Answer>
void OnCachedAnswer(WeatherGetter& getter, const CachedKind<Answer>& kind, const std::string& id,
                    const platform::HttpResponse& response, ReadAnswer<Answer>& read) {
  if (kind.logsStatus) platform::Log::Info(StatusLine(response));
  if (response.status == 200) {
    platform::Log::Info(kind.tag + platform::AnswerExcerpt(response.body));
    if (read.answer) {
      SaveDataCom& save = SaveDataCom::Instance();
      save.*kind.text = std::move(read.text);
      save.*kind.time = platform::DateTime::Now();
      getter.*kind.record = std::move(*read.answer);
      getter.QuerySucceeded(kind.query);
      return;
    }
    platform::Log::Error(std::string(kind.tag) + " answer unreadable: " + read.error);
  } else if (!response.error.empty()) {
    platform::Log::Error(std::string(kind.tag) + " query failed: " + response.error);
  }
  // Reached by an unreadable 200 answer as well as by a failed query. QueryFailed counts the
  // failure and returns the delay, and the retry asks for the same id.
  getter.RegetData(kind.again, id, getter.QueryFailed(kind.query));
}

template <class Answer>
void QueryCached(WeatherGetter& getter, const CachedKind<Answer>& kind, const std::string& id) {
  // The getter may be gone when the answer arrives; the reference then gives null and the answer
  // is dropped.
  platform::Ref<WeatherGetter> self(&getter);
  // The wall clock belongs to the main thread; the worker gets today's date.
  const platform::DateTime today = platform::DateTime::Now();
  // The first callback only reads the response, using kind and today; changes to the save and the
  // getter are left to the second. kind can be captured by reference because the kinds passed in
  // are constants at namespace scope, while id is copied to last until the answer.
  platform::HttpClient::Shared().SendAndRead<ReadAnswer<Answer>>(
      WithHttpLimits(WeatherQueryRequest(Settings::Current().weather, kind.query, id)),
      [&kind, today](const platform::HttpResponse& response) { return ReadCachedAnswer(kind, today, response); },
      [self, &kind, id](const platform::HttpResponse& response, ReadAnswer<Answer>& read) {
        if (WeatherGetter* alive = self.Get()) OnCachedAnswer(*alive, kind, id, response, read);
      });
}

// The stored text read back into the record; false when there is none that reads.
template <class Answer>
bool Restore(WeatherGetter& getter, const CachedKind<Answer>& kind) {
  const std::optional<std::string>& text = SaveDataCom::Instance().*kind.text;
  std::string error;
  std::optional<Answer> answer = TryParseAnswerText<Answer>(text.value_or(""), kind.tag, error);
  if (!answer) return false;
  getter.*kind.record = std::move(*answer);
  return true;
}

// Covers a kind whose time counts as recent but whose text is missing or does not parse, such as
// air data not yet stored when the 15-day answer has already set the shared time.
template <class Answer>
void RestoreOrFetch(WeatherGetter& getter, const CachedKind<Answer>& kind, const std::string& id) {
  if (!Restore(getter, kind)) (getter.*kind.again)(id);
}

}  // namespace

void WeatherGetter::Start() {
  // Loaded before the lookup is sent, because OnIpAnswer matches the answer against this table.
  IdDic = LoadCityIDDic();
  IsDayTime = IsDaytime(platform::DateTime::Now().Hour());
  if (NeedsIpLookup()) {
    platform::Ref<WeatherGetter> self(this);
    platform::HttpClient::Shared().SendAndRead<std::optional<CityInfo>>(
        WithHttpLimits(IpLocationRequest(Settings::Current().iplocation)),
        [](const platform::HttpResponse& response) -> std::optional<CityInfo> {
          if (response.status != 200) return std::nullopt;
          std::string error;
          return TryParseAnswerText<CityInfo>(response.body, "CityInfo", error);
        },
        [self](const platform::HttpResponse& response, std::optional<CityInfo>& answer) {
          if (WeatherGetter* alive = self.Get()) alive->OnIpAnswer(response, answer);
        });
    // OnIpAnswer starts the fetch in this case, once the lookup has had its chance to set the
    // city.
    return;
  }
  FetchNowCity();
}

bool WeatherGetter::NeedsIpLookup() {
  // A city the player chose or an IP answer matched always has its name; the
  // default id has none, so a failed first lookup is tried again next start.
  const SaveDataCom& save = SaveDataCom::Instance();
  return save.NowCityId.value_or("").empty() || save.NowCity.value_or("").empty();
}

void WeatherGetter::OnIpAnswer(const platform::HttpResponse& response, const std::optional<CityInfo>& answer) {
  platform::Log::Info(StatusLine(response));
  if (response.status == 200) {
    platform::Log::Info(platform::AnswerExcerpt(response.body));
    // A city the player picked while the answer was on its way stays.
    if (!answer) {
      platform::Log::Error("IP location answer unreadable");
    } else if (std::optional<CityChoice> choice = MatchCity(IdDic, *answer); choice && NeedsIpLookup()) {
      SaveDataCom& save = SaveDataCom::Instance();
      save.NowCityId = choice->cityId;
      save.NowCity = choice->name;
    }
  } else if (!response.error.empty()) {
    platform::Log::Error("IP location query failed: " + response.error);
  }
  // Reached on success and failure alike: without a match the saved id is used, or the default if
  // there is none.
  FetchNowCity();
}

void WeatherGetter::FetchNowCity() {
  SaveDataCom& save = SaveDataCom::Instance();
  if (save.NowCityId.value_or("").empty()) save.NowCityId = kDefaultCityId;
  GetWeatherData(*save.NowCityId, false);
}

void WeatherGetter::GetWeatherData(const std::string& id, bool isForceGet) {
  // Cleared first so that code polling the records, such as SelectCity::FetchAndRedraw, does not
  // take the earlier ones for new. A kind restored from the save is filled again before this call
  // returns.
  Received15D.reset();
  Received24H.reset();
  ReceivedAir.reset();
  ReceivedLife.reset();
  // The hourly data and the other three age separately: at 10:40 a 24H text from 9:30 is queried
  // anew, while air, 15-day and life from the same morning are restored. A forced call passes over
  // the save for all four.
  if (IsGetWeatherNow() || isForceGet) {
    Get24HById(id);
  } else {
    RestoreOrFetch(*this, k24H, id);
  }
  if (IsGetWeatherOther() || isForceGet) {
    GetAirById(id);
    Get15DById(id);
    GetLifeSuggestById(id);
  } else {
    RestoreOrFetch(*this, kAir, id);
    RestoreOrFetch(*this, k15D, id);
    RestoreOrFetch(*this, kLife, id);
  }
}

void WeatherGetter::Get24HById(const std::string& id) { QueryCached(*this, k24H, id); }
void WeatherGetter::GetAirById(const std::string& id) { QueryCached(*this, kAir, id); }
void WeatherGetter::Get15DById(const std::string& id) { QueryCached(*this, k15D, id); }
void WeatherGetter::GetLifeSuggestById(const std::string& id) { QueryCached(*this, kLife, id); }

// A failure here is neither counted nor repeated, and ReceivedReal then keeps its earlier value. A
// status other than 200 ends without a log line.
void WeatherGetter::GetRealTimeWeatherById(const std::string& id) {
  platform::Ref<WeatherGetter> self(this);
  struct Read {
    std::optional<ReceiveRealWeather> answer;
    std::string error;
  };
  platform::HttpClient::Shared().SendAndRead<Read>(
      WithHttpLimits(WeatherQueryRequest(Settings::Current().weather, WeatherQueryKind::RealTime, id)),
      [](const platform::HttpResponse& response) {
        Read read;
        if (response.status == 200)
          read.answer = TryParseAnswerText<ReceiveRealWeather>(response.body, "实时天气", read.error);
        return read;
      },
      [self](const platform::HttpResponse& response, Read& read) {
        WeatherGetter* alive = self.Get();
        if (!alive || response.status != 200) return;
        platform::Log::Info("实时天气" + platform::AnswerExcerpt(response.body));
        if (read.answer) {
          alive->ReceivedReal = std::move(*read.answer);
        } else {
          platform::Log::Error("实时天气 answer unreadable: " + read.error);
        }
      });
}

bool WeatherGetter::IsGetWeatherNow() {
  // Strictly more than an hour: a text exactly 60 minutes old is still restored, one of 61 minutes
  // is not.
  return (platform::DateTime::Now() - SaveDataCom::Instance().Weather24HGetTime).TotalHours() > 1.0;
}

bool WeatherGetter::IsGetWeatherOther() {
  const platform::DateTime now = platform::DateTime::Now();
  const platform::DateTime stored = SaveDataCom::Instance().WeatherOtherGetTime;
  // A later date raises at least one of the three: from 31 January to 1 February the day falls but
  // the month grows, and from 31 December to 1 January only the year does. The time of day plays
  // no part, so two minutes across midnight are enough.
  return now.Day() > stored.Day() || now.Month() > stored.Month() || now.Year() > stored.Year();
}

void WeatherGetter::RegetData(Query query, const std::string& id, double delaySeconds) {
  StartSequence(RegetAfterWait(query, id, delaySeconds));
}

double WeatherGetter::QueryFailed(WeatherQueryKind kind) {
  // Counted per kind, indexed by the enum's value, so failures of one kind do not lengthen the
  // waits of another.
  int& failures = failuresInARow_[static_cast<std::size_t>(kind)];
  ++failures;
  // With a cap of 60 seconds, the fourth failure in a row gives 2^3 = 8 seconds, and a random
  // number of 0.4 shortens that to 8 * 0.9 = 7.2.
  return RetryDelaySeconds(failures, Settings::Current().weather.retry_max_seconds, platform::Random::NextDouble());
}

// After this the next failure of the kind waits one second again.
void WeatherGetter::QuerySucceeded(WeatherQueryKind kind) { failuresInARow_[static_cast<std::size_t>(kind)] = 0; }

// The id is taken by value because the sequence outlives the call that started it; a reference
// could point to a string that is gone when the wait ends.
platform::Sequence WeatherGetter::RegetAfterWait(Query query, std::string id, double delaySeconds) {
  co_await platform::Wait(delaySeconds);
  (this->*query)(id);
}

}  // namespace game
