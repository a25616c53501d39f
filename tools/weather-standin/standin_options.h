#pragma once
// The command line of weather-standin.

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/date_time.h"
#include "tools/weather-standin/faults.h"
#include "tools/weather-standin/ip_location.h"
#include "tools/weather-standin/query_kind.h"

namespace weatherstandin {

struct StandinOptions {
  std::string host = "127.0.0.1";
  int port = 8787;  // 0: any free port
  // Keys: the game's settings (this file, else the game's default file, then
  // TARNVALE_* variables), then these flags.
  std::optional<std::filesystem::path> settingsFile;
  std::optional<std::string> appCode;
  std::array<std::optional<std::string>, kQueryKinds.size()> tokens;  // indexed by QueryKind
  std::optional<std::string> ak;
  std::optional<std::filesystem::path> dataDir;    // else the game's default
  std::optional<std::filesystem::path> cityTable;  // else Data/CityId under dataDir
  std::optional<platform::DateTime> now;           // a frozen clock
  IpCity ipCity;
  std::vector<std::pair<FaultTarget, Fault>> faults;
  bool quiet = false;
  bool help = false;
  bool version = false;
};

class OptionError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// args without the program name; "--flag value" and "--flag=value" both work.
// Throws OptionError.
StandinOptions ParseOptions(std::span<const std::string_view> args);

std::string_view UsageText();

}  // namespace weatherstandin
