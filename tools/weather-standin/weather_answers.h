#pragma once
// The JSON answers of the weather service, one per query kind, each inside
// the common envelope {"code", "msg", "rc", "data"}. Numbers such as
// temperatures are sent as strings, as the service always has.

#include <nlohmann/json.hpp>

#include "platform/runtime/date_time.h"
#include "tools/weather-standin/query_kind.h"
#include "tools/weather-standin/weather_model.h"

namespace weatherstandin {

nlohmann::json CityRecord(const Place& place);

// "data" of each kind, for the place at the time now (local wall time).
nlohmann::json RealtimeData(const WeatherModel& model, const platform::DateTime& now);
nlohmann::json Hour24Data(const WeatherModel& model, const platform::DateTime& now);  // 24 hours from this one
nlohmann::json Day15Data(const WeatherModel& model, const platform::DateTime& now);   // 16 days from yesterday
nlohmann::json AirData(const WeatherModel& model, const platform::DateTime& now);
nlohmann::json LifeData(const WeatherModel& model, const platform::DateTime& now);  // keyed by today and tomorrow

nlohmann::json KindData(QueryKind kind, const WeatherModel& model, const platform::DateTime& now);

// The successful envelope around data.
nlohmann::json Envelope(nlohmann::json data);

// JSON text with Chinese left as UTF-8.
std::string AnswerText(const nlohmann::json& answer);

}  // namespace weatherstandin
