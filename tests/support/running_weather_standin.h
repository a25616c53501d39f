#pragma once
// The stand-in weather and IP-location service running inside the process on
// a free loopback port, answering with the keys of the given settings and the
// packaged city table (platform::Resources' data root must be set).

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "core/settings.h"
#include "platform/res/resources.h"
#include "platform/runtime/date_time.h"
#include "tools/weather-standin/city_table.h"
#include "tools/weather-standin/ip_location.h"
#include "tools/weather-standin/standin_server.h"

namespace weatherstandin {

class RunningWeatherStandin {
 public:
  // `frozenNow` fixes the service's clock (local time), to match a game on a
  // manual wall clock.
  explicit RunningWeatherStandin(const game::Settings& keys,
                                 std::optional<platform::DateTime> frozenNow = std::nullopt) {
    const std::optional<std::filesystem::path> cities = platform::Resources::Find("Data/CityId");
    if (!cities) throw std::runtime_error("the packaged city table Data/CityId is missing");
    StandinConfig config;
    config.port = 0;
    config.keys = ServiceKeysFrom(keys);
    config.cities = CityTable::Load(*cities);
    config.frozenNow = frozenNow;
    config.quiet = true;
    server_ = std::make_unique<StandinServer>(std::move(config));
    port_ = server_->Bind();
    serving_ = std::thread([this] { server_->Serve(); });
  }
  ~RunningWeatherStandin() {
    server_->Stop();
    serving_.join();
  }
  RunningWeatherStandin(const RunningWeatherStandin&) = delete;
  RunningWeatherStandin& operator=(const RunningWeatherStandin&) = delete;

  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

  // Where the IP lookup places every caller from now on (through the
  // service's own control endpoint).
  void PlaceIpCallersIn(const IpCity& city) const {
    httplib::Client control("127.0.0.1", port_);
    const nlohmann::json body = {
        {"province", city.province}, {"city", city.city}, {"district", city.district}, {"address", city.address}};
    const httplib::Result answer = control.Put("/standin/ip", body.dump(), "application/json");
    if (!answer || answer->status != 200) throw std::runtime_error("the weather stand-in refused the IP city");
  }

  // `settings` with the weather and the IP-location addresses pointed here.
  game::Settings PointedAt(game::Settings settings) const {
    settings.weather.base_url = BaseUrl();
    settings.iplocation.base_url = BaseUrl();
    return settings;
  }

 private:
  std::unique_ptr<StandinServer> server_;
  std::thread serving_;
  int port_ = 0;
};

}  // namespace weatherstandin
