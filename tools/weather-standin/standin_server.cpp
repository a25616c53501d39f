/*
 * Runs the HTTP service: it answers the weather and IP queries and offers control endpoints that
 * change how they are answered. A query is checked first; a refused one is sent back at once, an
 * accepted one meets the fault board, gets its answer built and goes through Deliver, and both end
 * in Record. Handlers run on several library threads and share the clock, fault board, log and IP
 * city. Owners call Bind, then Serve, which blocks, and Stop from another thread; after Stop the
 * object cannot serve again.
 */
#include "tools/weather-standin/standin_server.h"

#include <chrono>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <httplib.h>
#include <sys/socket.h>

#include "tools/weather-standin/request_checks.h"
#include "tools/weather-standin/request_log.h"
#include "tools/weather-standin/standin_clock.h"
#include "tools/weather-standin/time_text.h"
#include "tools/weather-standin/weather_answers.h"
#include "tools/weather-standin/weather_model.h"

namespace weatherstandin {
namespace {

using nlohmann::json;

constexpr const char* kWeatherPath = "/whapi/json/alicityweather/condition";
constexpr const char* kIpPath = "/location/ip";
constexpr const char* kJsonType = "application/json;charset=UTF-8";

// A body that is no longer JSON but still whole UTF-8: cut at a comma near
// the middle.
std::string CutShort(const std::string& text) {
  // rfind looks backwards from the middle. In {"a":1,"b":2}, 13 characters, it starts at 6, finds
  // the comma there and leaves {"a":1. A comma is one byte and never part of a longer UTF-8
  // character.
  const auto comma = text.rfind(',', text.size() / 2);
  return text.substr(0, comma == std::string::npos ? text.size() / 2 : comma);
}

std::string ErrorJson(int status, std::string_view message) {
  return json{{"code", status}, {"msg", std::string(message)}}.dump(-1, ' ', false);
}

void SendJson(httplib::Response& response, int status, const std::string& body) {
  response.status = status;
  response.set_content(body, kJsonType);
}

// On a parse failure the 400 answer is already written, so a caller that gets nothing just
// returns.
std::optional<json> JsonBody(const httplib::Request& request, httplib::Response& response) {
  try {
    return json::parse(request.body);
  } catch (const json::parse_error&) {
    SendJson(response, 400, ErrorJson(400, "the body must be JSON"));
    return std::nullopt;
  }
}

}  // namespace

// The state behind StandinServer. The route handlers keep a pointer to it, so it must stay at one
// address; the unique_ptr in the owner sees to that.
struct StandinServer::Impl {
  explicit Impl(StandinConfig settings) : config(std::move(settings)), ipCity(config.ipCity) {
    if (config.frozenNow) clock.Freeze(*config.frozenNow);
    for (const auto& [target, fault] : config.faults) faults.Set(target, fault);
  }

  void Record(LoggedRequest entry) {
    if (!config.quiet) {
      std::cerr << "weather-standin: " << entry.service << (entry.kind ? " " + *entry.kind : std::string())
                << (entry.cityId.empty() ? std::string() : " cityId=" + entry.cityId) << " -> " << entry.status << " "
                << entry.outcome << std::endl;
    }
    log.Add(std::move(entry));
  }

  // Waits out a fault's delay; a stop ends the wait at once.
  void Delay(int milliseconds) {
    if (milliseconds <= 0) return;
    // stopMutex is released while waiting, so delays of several requests can overlap and Stop can
    // get in. The predicate also covers a Stop that came before the wait.
    std::unique_lock lock(stopMutex);
    stopped.wait_for(lock, std::chrono::milliseconds(milliseconds), [&] { return stopping; });
  }

  // The faults' share of an answer: a failure status replaces it, or the body
  // loses its data or is cut short. Returns the outcome for the log.
  std::string Deliver(const FaultOutcome& fault, json answer, const char* dataKey, httplib::Response& response) {
    Delay(fault.delayMs);
    // A failure status wins over missing data and a cut body, but still comes after the delay.
    // failFirst only picks the words for the log.
    if (fault.failStatus) {
      SendJson(response, *fault.failStatus, ErrorJson(*fault.failStatus, "injected fault"));
      return fault.failFirst ? "fault fail-first" : "fault status";
    }
    std::string outcome = "answered";
    if (fault.missingData) {
      answer.erase(dataKey);
      outcome = "fault missing data";
    }
    std::string text = AnswerText(answer);
    // With both switches on, the data is removed first and the rest is cut; the log then names
    // only the malformed fault, and the status is still 200.
    if (fault.malformed) {
      text = CutShort(text);
      outcome = "fault malformed";
    }
    SendJson(response, 200, text);
    return outcome;
  }

  void AnswerWeather(const httplib::Request& request, httplib::Response& response) {
    const CheckedWeatherRequest checked =
        CheckWeatherRequest(config.keys, config.cities, request.get_header_value("Authorization"),
                            request.get_header_value("Content-Type"), request.body);
    // The time is taken before any delay, so it tells when the request came in. Status and outcome
    // are filled in below.
    LoggedRequest entry{DateTimeText(clock.Now()), "weather", std::nullopt, checked.cityId, 200, ""};
    if (checked.kind) entry.kind = std::string(QueryKindName(*checked.kind));
    if (checked.refusal) {
      if (checked.refusal->status == 401) response.set_header("X-Ca-Error-Message", "Invalid AppCode");
      SendJson(response, checked.refusal->status, checked.refusal->body);
      entry.outcome = checked.refusal->outcome;
    } else {
      // Past the refusal test both kind and place are set, which the dereferences here rely on. A
      // refused request never reaches the fault board.
      const FaultOutcome fault = faults.Meet(TargetOf(*checked.kind));
      const WeatherModel model(*checked.place);
      json answer = Envelope(KindData(*checked.kind, model, clock.Now()));
      entry.outcome = Deliver(fault, std::move(answer), "data", response);
    }
    entry.status = response.status;
    Record(std::move(entry));
  }

  void AnswerIp(const httplib::Request& request, httplib::Response& response) {
    const CheckedIpRequest checked = CheckIpRequest(config.keys, request.target, request.body);
    LoggedRequest entry{DateTimeText(clock.Now()), "ip", std::nullopt, "", 200, ""};
    if (checked.refusal) {
      SendJson(response, checked.refusal->status, checked.refusal->body);
      entry.outcome = checked.refusal->outcome;
    } else {
      const FaultOutcome fault = faults.Meet(FaultTarget::Ip);
      IpCity city;
      {
        // Copied under the lock, which is then released, so a long delay in Deliver does not block
        // /standin/ip.
        std::lock_guard lock(ipMutex);
        city = ipCity;
      }
      entry.outcome = Deliver(fault, IpLocationAnswer(city, checked.coordinates), "content", response);
    }
    entry.status = response.status;
    Record(std::move(entry));
  }

  void Route() {
    const auto notAllowed = [](const httplib::Request&, httplib::Response& response) {
      response.set_header("Allow", "POST");
      SendJson(response, 405, ErrorJson(405, "use POST"));
    };
    server.Post(kWeatherPath, [this](const httplib::Request& request, httplib::Response& response) {
      AnswerWeather(request, response);
    });
    server.Get(kWeatherPath, notAllowed);
    server.Post(kIpPath,
                [this](const httplib::Request& request, httplib::Response& response) { AnswerIp(request, response); });
    // The IP query has no body. The HTTP library refuses a POST that lacks
    // Content-Length before any route runs, although such a request simply
    // has no body; it is answered here instead.
    server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
      // A POST with either header goes on to the normal route, so an IP request is answered and
      // logged once, here or there.
      const bool noLength = !request.has_header("Content-Length") && !request.has_header("Transfer-Encoding");
      if (request.method != "POST" || request.path != kIpPath || !noLength)
        return httplib::Server::HandlerResponse::Unhandled;
      AnswerIp(request, response);
      return httplib::Server::HandlerResponse::Handled;
    });
    server.Get(kIpPath, notAllowed);
    RouteControl();
  }

  void RouteControl() {
    server.Get("/standin/health", [this](const httplib::Request&, httplib::Response& response) {
      SendJson(response, 200, json{{"status", "ok"}, {"cities", config.cities.Size()}}.dump());
    });
    // City ids are logged as sent, which need not be UTF-8.
    server.Get("/standin/requests", [this](const httplib::Request&, httplib::Response& response) {
      // The replace handler swaps invalid bytes for U+FFFD; the default one would throw.
      SendJson(response, 200, log.Describe().dump(-1, ' ', false, json::error_handler_t::replace));
    });
    server.Delete("/standin/requests", [this](const httplib::Request&, httplib::Response& response) {
      log.Clear();
      response.status = 204;
    });

    server.Get("/standin/faults", [this](const httplib::Request&, httplib::Response& response) {
      SendJson(response, 200, faults.Describe().dump());
    });
    server.Delete("/standin/faults", [this](const httplib::Request&, httplib::Response& response) {
      faults.ClearAll();
      response.status = 204;
    });
    server.Put(R"(/standin/faults/([a-z0-9]+))", [this](const httplib::Request& request, httplib::Response& response) {
      const auto target = FaultTargetNamed(request.matches[1].str());
      if (!target) return SendJson(response, 404, ErrorJson(404, "unknown fault target"));
      const auto body = JsonBody(request, response);
      if (!body) return;
      try {
        // The body is parsed before Set is called, so a bad one leaves the fault board unchanged.
        faults.Set(*target, FaultFromJson(*body));
      } catch (const FaultError& error) {
        return SendJson(response, 400, ErrorJson(400, error.what()));
      }
      SendJson(response, 200, faults.Describe().dump());
    });
    server.Delete(R"(/standin/faults/([a-z0-9]+))",
                  [this](const httplib::Request& request, httplib::Response& response) {
                    const auto target = FaultTargetNamed(request.matches[1].str());
                    if (!target) return SendJson(response, 404, ErrorJson(404, "unknown fault target"));
                    faults.Clear(*target);
                    response.status = 204;
                  });

    server.Get("/standin/clock", [this](const httplib::Request&, httplib::Response& response) {
      SendJson(response, 200, json{{"now", DateTimeText(clock.Now())}, {"frozen", clock.Frozen()}}.dump());
    });
    server.Put("/standin/clock", [this](const httplib::Request& request, httplib::Response& response) {
      const auto body = JsonBody(request, response);
      if (!body) return;
      // The tests run left to right: a const json must not be indexed with a key it lacks, and
      // get<std::string> would throw on another type.
      const auto now = body->is_object() && body->contains("now") && (*body)["now"].is_string()
                           ? ParseDateTimeText((*body)["now"].get<std::string>())
                           : std::nullopt;
      if (!now) return SendJson(response, 400, ErrorJson(400, "expected {\"now\": \"yyyy-MM-dd HH:mm:ss\"}"));
      clock.Freeze(*now);
      SendJson(response, 200, json{{"now", DateTimeText(clock.Now())}, {"frozen", true}}.dump());
    });
    server.Delete("/standin/clock", [this](const httplib::Request&, httplib::Response& response) {
      clock.Release();
      response.status = 204;
    });

    server.Get("/standin/ip", [this](const httplib::Request&, httplib::Response& response) {
      std::lock_guard lock(ipMutex);
      SendJson(response, 200, IpCityJson(ipCity).dump(-1, ' ', false));
    });
    server.Put("/standin/ip", [this](const httplib::Request& request, httplib::Response& response) {
      const auto body = JsonBody(request, response);
      if (!body) return;
      const auto city = IpCityFromJson(*body);
      if (!city) {
        return SendJson(
            response, 400,
            ErrorJson(400, "expected {\"province\", \"city\"} and optionally \"district\", \"address\" (strings)"));
      }
      // The lock also covers the answer, so it shows the city just stored and not one from a
      // request in between.
      std::lock_guard lock(ipMutex);
      ipCity = *city;
      SendJson(response, 200, IpCityJson(ipCity).dump(-1, ' ', false));
    });
  }

  static json IpCityJson(const IpCity& city) {
    return {{"province", city.province}, {"city", city.city}, {"district", city.district}, {"address", city.address}};
  }

  // Province and city are required; district and address default to empty.
  static std::optional<IpCity> IpCityFromJson(const json& body) {
    if (!body.is_object()) return std::nullopt;
    // Starts from four empty strings instead of IpCity's own defaults, so a PUT replaces the whole
    // city: a district left out becomes empty and does not keep its old value.
    IpCity city{"", "", "", ""};
    for (const auto& [key, value] : body.items()) {
      if (!value.is_string()) return std::nullopt;
      if (key == "province") city.province = value.get<std::string>();
      else if (key == "city") city.city = value.get<std::string>();
      else if (key == "district") city.district = value.get<std::string>();
      else if (key == "address") city.address = value.get<std::string>();
      else return std::nullopt;
    }
    // Checked by presence, as a province or city given as an empty string is accepted.
    if (!body.contains("province") || !body.contains("city")) return std::nullopt;
    return city;
  }

  // Must stay above ipCity: members are initialised in this order, and ipCity is copied from
  // config after the settings were moved in. It is not changed after construction, so handlers
  // read it without a lock.
  StandinConfig config;
  httplib::Server server;
  StandinClock clock;
  FaultBoard faults;
  RequestLog log;
  std::mutex ipMutex;
  IpCity ipCity;
  // Guards stopping and serving, and goes with the condition variable that Delay waits on.
  std::mutex stopMutex;
  std::condition_variable stopped;
  bool stopping = false;
  bool serving = false;  // inside Serve
};

StandinServer::StandinServer(StandinConfig config) : impl_(std::make_unique<Impl>(std::move(config))) {
  impl_->Route();
  // Idle keep-alive connections hold a worker; a short timeout lets Stop
  // finish promptly.
  impl_->server.set_keep_alive_timeout(1);
  // The library's default also sets SO_REUSEPORT, which would let a second
  // stand-in share a port that one already serves (and split the requests
  // and fault switches between them). SO_REUSEADDR alone still allows a
  // quick restart.
  impl_->server.set_socket_options([](socket_t socket) {
    int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
}

// Defined here because deleting Impl through the unique_ptr needs its full type.
StandinServer::~StandinServer() = default;

// Returns the port in use, which with port 0 is the one the system picked, so callers must use
// this value and not the configured one. Failure throws.
int StandinServer::Bind() {
  const std::string& host = impl_->config.host;
  const int port = impl_->config.port;
  if (port == 0) {
    const int bound = impl_->server.bind_to_any_port(host);
    if (bound < 0) throw std::runtime_error("cannot listen on " + host);
    return bound;
  }
  if (!impl_->server.bind_to_port(host, port)) {
    throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port) + " (in use?)");
  }
  return port;
}

bool StandinServer::Serve() {
  {
    std::lock_guard lock(impl_->stopMutex);
    // A Stop that came before Serve ends it here. Testing stopping and setting serving under one
    // lock means that either Serve sees the stop or Stop sees serving.
    if (impl_->stopping) return true;
    impl_->serving = true;
  }
  // Blocks until the server stops, without the lock, as Delay and Stop need it meanwhile.
  const bool listened = impl_->server.listen_after_bind();
  std::lock_guard lock(impl_->stopMutex);
  // Cleared on failure too, or a Stop waiting for the loop to begin would never return.
  impl_->serving = false;
  return listened;
}

void StandinServer::Stop() {
  std::unique_lock lock(impl_->stopMutex);
  impl_->stopping = true;
  // Wakes handlers that sit in Delay, since the server waits for its workers before it ends.
  impl_->stopped.notify_all();
  // httplib ignores stop() until its accept loop has begun, so a Stop that
  // races with the start of Serve waits for the loop (or for Serve to end).
  while (impl_->serving && !impl_->server.is_running()) {
    // Serve needs the lock to clear serving, so it must be free during the sleep.
    lock.unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    lock.lock();
  }
  if (impl_->serving) impl_->server.stop();
}

}  // namespace weatherstandin
