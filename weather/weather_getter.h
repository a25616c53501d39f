#pragma once
// The weather client: knows the current city, fetches its weather from the
// weather service, keeps the last good answers as text in the save data and
// holds them parsed for the weather screen. Owns the city table and, on a
// first run, guesses the city through the IP-location service.
//
// A record is none while its query is in flight; screens wait for the ones
// they need. Failed queries of the four cached kinds are retried without
// limit: one second after a failure, then backing off (retry_backoff.h); the
// real-time query is never retried. Answers are read on the HTTP worker.
//
// The IP lookup runs on every start until the city was chosen by the player
// or matched from an answer (both give it a name; the default "2" has none).

#include <array>
#include <optional>
#include <string>

#include "platform/http/http_client.h"
#include "platform/runtime/sequence.h"
#include "platform/runtime/single_instance.h"
#include "weather/city_id_dic.h"
#include "weather/city_info.h"
#include "weather/weather_records.h"
#include "weather/weather_requests.h"

namespace game {

class WeatherGetter : public platform::SingleInstance<WeatherGetter> {
 public:
  using Query = void (WeatherGetter::*)(const std::string& id);

  CityIDDic IdDic;
  bool IsDayTime = false;  // the local hour at start was 9..17
  std::optional<ReceiveRealWeather> ReceivedReal;
  std::optional<Receive24H> Received24H;
  std::optional<Receive15D> Received15D;
  std::optional<ReveiveAir> ReceivedAir;
  std::optional<ReceiveLife> ReceivedLife;

  // Loads the city table, fixes IsDayTime, guesses the city when the save
  // has none chosen or matched (default "2"), then GetWeatherData(NowCityId, false).
  void Start() override;

  // Clears the four screen records, then fetches each kind whose cache is
  // stale (all when forced) and restores the others from the save. A stored
  // text that no longer reads is fetched again.
  void GetWeatherData(const std::string& id, bool isForceGet);

  void Get24HById(const std::string& id);
  void GetAirById(const std::string& id);
  void Get15DById(const std::string& id);
  void GetLifeSuggestById(const std::string& id);
  void GetRealTimeWeatherById(const std::string& id);

  // The 24-hour cache is older than one hour.
  static bool IsGetWeatherNow();
  // The air, 15-day and life caches are from an earlier day (day, month or
  // year of now above that of WeatherOtherGetTime).
  static bool IsGetWeatherOther();

  // After `delaySeconds`, query(id) again.
  void RegetData(Query query, const std::string& id, double delaySeconds = 1.0);

  // Counts a failure of that kind in a row; returns the wait before its retry.
  double QueryFailed(WeatherQueryKind kind);
  void QuerySucceeded(WeatherQueryKind kind);

  static bool IsDaytime(int hour) { return hour >= 9 && hour <= 17; }

 private:
  static bool NeedsIpLookup();
  void OnIpAnswer(const platform::HttpResponse& response, const std::optional<CityInfo>& answer);
  void FetchNowCity();
  platform::Sequence RegetAfterWait(Query query, std::string id, double delaySeconds);

  std::array<int, 5> failuresInARow_{};  // by WeatherQueryKind
};

}  // namespace game
