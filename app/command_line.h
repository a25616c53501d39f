#pragma once
// The command line of the game binary.

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct CommandLine {
  bool headless = false;
  std::optional<double> quit_after_seconds;
  std::optional<std::string> data_dir;
  std::optional<std::string> home;
  std::optional<std::string> settings;
  std::optional<std::string> script;
  std::optional<std::string> screenshot;
  std::optional<uint32_t> seed;
  // "auto", "gpu" or "software": how the window draws.
  std::string renderer = "auto";
  bool log = false;
  bool help = false;
  bool version = false;
};

struct CommandLineParse {
  CommandLine line;
  std::string error;  // empty when the command line was good
};

// Flags take their value as the next word or after "=" (--seed=7).
CommandLineParse ParseCommandLine(int argc, const char* const* argv);
std::string UsageText();

}  // namespace app
