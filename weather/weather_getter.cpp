#include "weather/weather_getter.h"

#include "core/save_data_com.h"
#include "core/settings.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/log.h"
#include "weather/answer_text.h"
#include "weather/city_info.h"
#include "weather/city_match.h"
#include "weather/life_date_rewrite.h"
#include "weather/weather_requests.h"

namespace game {
namespace {

// The city asked for when neither the save nor the IP lookup gives one.
constexpr const char* kDefaultCityId = "2";
constexpr double kRetrySeconds = 1.0;

// One of the four kinds that are kept in the save: where its text, time and
// record live and how its answer is logged.
template <class Answer>
struct CachedKind {
  WeatherQueryKind query;
  const char* tag;   // log line prefix of a good answer
  bool logsStatus;   // logs "配置：调用<status>" on every answer
  bool rewritesLifeDate;
  std::optional<std::string> SaveDataCom::*text;
  platform::DateTime SaveDataCom::*time;
  std::optional<Answer> WeatherGetter::*record;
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

// Only a text that reads is stored: the save keeps the last good answer, and
// a bad one is retried instead.
template <class Answer>
void OnCachedAnswer(WeatherGetter& getter, const CachedKind<Answer>& kind, const std::string& id,
                    const platform::HttpResponse& response) {
  if (kind.logsStatus) platform::Log::Info(StatusLine(response));
  if (response.status == 200) {
    platform::Log::Info(kind.tag + response.body);
    std::string text = kind.rewritesLifeDate ? RewriteLifeDate(response.body, platform::DateTime::Now()) : response.body;
    std::string error;
    if (std::optional<Answer> answer = TryParseAnswerText<Answer>(text, kind.tag, error)) {
      SaveDataCom& save = SaveDataCom::Instance();
      save.*kind.text = std::move(text);
      save.*kind.time = platform::DateTime::Now();
      getter.*kind.record = std::move(*answer);
      return;
    }
    platform::Log::Error(std::string(kind.tag) + " answer unreadable: " + error);
  }
  getter.RegetData(kind.again, id);
}

template <class Answer>
void QueryCached(WeatherGetter& getter, const CachedKind<Answer>& kind, const std::string& id) {
  platform::Ref<WeatherGetter> self(&getter);
  platform::HttpClient::Shared().Send(
      WeatherQueryRequest(Settings::Current().weather, kind.query, id),
      [self, &kind, id](const platform::HttpResponse& response) {
        if (WeatherGetter* alive = self.Get()) OnCachedAnswer(*alive, kind, id, response);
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

template <class Answer>
void RestoreOrFetch(WeatherGetter& getter, const CachedKind<Answer>& kind, const std::string& id) {
  if (!Restore(getter, kind)) (getter.*kind.again)(id);
}

}  // namespace

void WeatherGetter::Start() {
  IdDic = LoadCityIDDic();
  IsDayTime = IsDaytime(platform::DateTime::Now().Hour());
  if (SaveDataCom::Instance().NowCityId.value_or("").empty()) {
    platform::Ref<WeatherGetter> self(this);
    platform::HttpClient::Shared().Send(IpLocationRequest(Settings::Current().iplocation),
                                        [self](const platform::HttpResponse& response) {
                                          if (WeatherGetter* alive = self.Get()) alive->OnIpAnswer(response);
                                        });
    return;
  }
  FetchNowCity();
}

void WeatherGetter::OnIpAnswer(const platform::HttpResponse& response) {
  platform::Log::Info(StatusLine(response));
  if (response.status == 200) {
    platform::Log::Info(response.body);
    std::string error;
    if (std::optional<CityInfo> answer = TryParseAnswerText<CityInfo>(response.body, "CityInfo", error)) {
      if (std::optional<CityChoice> choice = MatchCity(IdDic, *answer)) {
        SaveDataCom& save = SaveDataCom::Instance();
        save.NowCityId = choice->cityId;
        save.NowCity = choice->name;
      }
    } else {
      platform::Log::Error("IP location answer unreadable: " + error);
    }
  }
  FetchNowCity();
}

void WeatherGetter::FetchNowCity() {
  SaveDataCom& save = SaveDataCom::Instance();
  if (save.NowCityId.value_or("").empty()) save.NowCityId = kDefaultCityId;
  GetWeatherData(*save.NowCityId, false);
}

void WeatherGetter::GetWeatherData(const std::string& id, bool isForceGet) {
  Received15D.reset();
  Received24H.reset();
  ReceivedAir.reset();
  ReceivedLife.reset();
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

void WeatherGetter::GetRealTimeWeatherById(const std::string& id) {
  platform::Ref<WeatherGetter> self(this);
  platform::HttpClient::Shared().Send(
      WeatherQueryRequest(Settings::Current().weather, WeatherQueryKind::RealTime, id),
      [self](const platform::HttpResponse& response) {
        WeatherGetter* alive = self.Get();
        if (!alive || response.status != 200) return;
        platform::Log::Info("实时天气" + response.body);
        std::string error;
        if (auto answer = TryParseAnswerText<ReceiveRealWeather>(response.body, "实时天气", error)) {
          alive->ReceivedReal = std::move(*answer);
        } else {
          platform::Log::Error("实时天气 answer unreadable: " + error);
        }
      });
}

bool WeatherGetter::IsGetWeatherNow() {
  return (platform::DateTime::Now() - SaveDataCom::Instance().Weather24HGetTime).TotalHours() > 1.0;
}

bool WeatherGetter::IsGetWeatherOther() {
  const platform::DateTime now = platform::DateTime::Now();
  const platform::DateTime stored = SaveDataCom::Instance().WeatherOtherGetTime;
  return now.Day() > stored.Day() || now.Month() > stored.Month() || now.Year() > stored.Year();
}

void WeatherGetter::RegetData(Query query, const std::string& id) { StartSequence(RegetAfterWait(query, id)); }

platform::Sequence WeatherGetter::RegetAfterWait(Query query, std::string id) {
  co_await platform::Wait(kRetrySeconds);
  (this->*query)(id);
}

}  // namespace game
