/*
 * Keeps one directory for the whole process and hands it out by reference: an explicit choice
 * wins, otherwise the environment is consulted on first request and the answer is kept.
 */
#include "platform/runtime/app_paths.h"

#include <optional>
#include <string>

namespace platform {
namespace {

constexpr const char* kApplicationFolder = "tarnvale";

std::optional<std::filesystem::path>& ChosenDirectory() {
  static std::optional<std::filesystem::path> directory;
  return directory;
}

}  // namespace

std::filesystem::path DefaultPrivateDataDirectory(const EnvironmentLookup& env) {
  // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
  if (const auto xdg = env("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute()) {
    return std::filesystem::path(*xdg) / kApplicationFolder;
  }
  // An empty HOME counts as unset; it would otherwise yield a relative path that moves with the
  // working directory.
  if (const auto home = env("HOME"); home && !home->empty()) {
    return std::filesystem::path(*home) / ".local" / "share" / kApplicationFolder;
  }
  throw AppPathsError("no private data directory: HOME is not set (use --home DIR)");
}

const std::filesystem::path& PrivateDataDirectory() {
  auto& directory = ChosenDirectory();
  // If the default throws, nothing is stored, so the next call tries again.
  if (!directory) directory = DefaultPrivateDataDirectory();
  return *directory;
}

void SetPrivateDataDirectory(std::filesystem::path directory) { ChosenDirectory() = std::move(directory); }

}  // namespace platform
