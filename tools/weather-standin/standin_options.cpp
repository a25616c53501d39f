/*
 * Turns the command line into a StandinOptions value. ParseOptions walks the arguments once and,
 * for each option, either stores its value in a field or sets a flag; fields that no option names
 * keep their defaults. Bad input ends the walk with an OptionError. No file is opened and no host
 * looked up here, so those names are taken as given. When an option is repeated the last value
 * stands, except for --fault, which adds to a list.
 */
#include "tools/weather-standin/standin_options.h"

#include <charconv>

#include "tools/weather-standin/time_text.h"

namespace weatherstandin {
namespace {

int ParsePort(std::string_view text) {
  int port = -1;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, port);
  // The stop test refuses trailing text such as "80x", and from_chars itself refuses a leading
  // plus sign or blank. Negative numbers do parse, hence the lower bound.
  if (text.empty() || error != std::errc() || stop != end || port < 0 || port > 65535) {
    throw OptionError("--port must be a number from 0 to 65535");
  }
  return port;
}

std::optional<QueryKind> TokenFlagKind(std::string_view name) {
  if (!name.starts_with("--token-")) return std::nullopt;
  // The prefix is 8 characters long: "--token-hour24" leaves "hour24". An unknown kind gives
  // nothing, and the option ends up as unknown.
  return QueryKindNamed(name.substr(8));
}

}  // namespace

StandinOptions ParseOptions(std::span<const std::string_view> args) {
  StandinOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view name = args[i];
    std::optional<std::string_view> inlineValue;
    // Only the first "=" splits, so "--fault=ip:status=500" gives the name "--fault" and the value
    // "ip:status=500".
    if (const auto equals = name.find('='); name.starts_with("--") && equals != std::string_view::npos) {
      inlineValue = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    // Call this at most once per option: without an inline value each call takes the next
    // argument, moving the loop's own index so that it is not read as an option. The argument is
    // taken even when it starts with "--".
    const auto value = [&]() -> std::string {
      if (inlineValue) return std::string(*inlineValue);
      if (i + 1 >= args.size()) throw OptionError(std::string(name) + " needs a value");
      return std::string(args[++i]);
    };
    const auto noValue = [&] {
      if (inlineValue) throw OptionError(std::string(name) + " takes no value");
    };

    if (name == "--help" || name == "-h") {
      noValue();
      // Parsing goes on, so a bad option after --help still throws.
      options.help = true;
    } else if (name == "--version") {
      noValue();
      options.version = true;
    } else if (name == "--quiet") {
      noValue();
      options.quiet = true;
    } else if (name == "--host") {
      options.host = value();
    } else if (name == "--port") {
      options.port = ParsePort(value());
    } else if (name == "--settings") {
      options.settingsFile = value();
    } else if (name == "--app-code") {
      options.appCode = value();
    } else if (auto kind = TokenFlagKind(name)) {
      options.tokens[static_cast<std::size_t>(*kind)] = value();
    } else if (name == "--ak") {
      options.ak = value();
    } else if (name == "--data-dir") {
      options.dataDir = value();
    } else if (name == "--city-table") {
      options.cityTable = value();
    } else if (name == "--now") {
      const std::string text = value();
      options.now = ParseDateTimeText(text);
      if (!options.now) throw OptionError("--now must be a local time \"yyyy-MM-dd HH:mm:ss\"");
    } else if (name == "--ip-province") {
      // Each of the four --ip flags changes one field and leaves the others as they are.
      options.ipCity.province = value();
    } else if (name == "--ip-city") {
      options.ipCity.city = value();
    } else if (name == "--ip-district") {
      options.ipCity.district = value();
    } else if (name == "--ip-address") {
      options.ipCity.address = value();
    } else if (name == "--fault") {
      // A FaultError from the flag's text becomes an OptionError, so callers have one type to
      // catch; a missing value already throws that type and passes through.
      try {
        options.faults.push_back(ParseFaultFlag(value()));
      } catch (const FaultError& error) {
        throw OptionError(std::string("--fault: ") + error.what());
      }
    } else {
      throw OptionError("unknown option " + std::string(name));
    }
  }
  return options;
}

// The defaults in brackets repeat those of StandinOptions, so a change to one needs the other.
std::string_view UsageText() {
  return R"(usage: weather-standin [options]

Stand-in for the weather service and the IP-location service.

  --host ADDR             address to listen on (127.0.0.1)
  --port N                port (8787); 0 picks a free one
  --settings FILE         the game's settings file for the application code,
                          tokens and access key (default: the game's own
                          settings file if present, then TARNVALE_* variables)
  --app-code CODE         application code expected after "APPCODE "
  --token-realtime TOKEN  token of each query kind (also --token-hour24,
                          --token-air, --token-day15, --token-life)
  --ak KEY                IP-location access key
  --data-dir DIR          packaged data directory (default: the game's, the
                          data/ folder of the build or the installed one)
  --city-table FILE       city table (default DIR/Data/CityId)
  --now "yyyy-MM-dd HH:mm:ss"
                          freeze the service's clock at this local time
  --ip-province NAME      city the IP lookup answers (北京市 / 北京市)
  --ip-city NAME
  --ip-district NAME
  --ip-address TEXT       content.address (default: province and city)
  --fault TARGET:SWITCHES fault for TARGET (all, realtime, hour24, air, day15,
                          life, ip); SWITCHES joined by commas: status=CODE,
                          delay-ms=N, malformed, missing-data, fail-first=N,
                          fail-status=CODE; may be repeated
  --quiet                 no line per request on standard error
  --help                  this text
  --version               the version

Control endpoints (JSON): GET /standin/health; GET, DELETE /standin/requests;
GET, DELETE /standin/faults; PUT, DELETE /standin/faults/TARGET; GET, PUT,
DELETE /standin/clock; GET, PUT /standin/ip.
)";
}

}  // namespace weatherstandin
