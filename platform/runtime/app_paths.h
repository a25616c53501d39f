#pragma once
// The application's private data directory: where the save file and the
// other local output of the game live.
//
// It defaults to $XDG_DATA_HOME/tarnvale (XDG_DATA_HOME set to an absolute
// path), else $HOME/.local/share/tarnvale; the game's --home flag replaces it.

#include <filesystem>
#include <stdexcept>

#include "platform/runtime/environment.h"

namespace platform {

// No directory can be made out: neither XDG_DATA_HOME nor HOME is usable.
class AppPathsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws AppPathsError.
std::filesystem::path DefaultPrivateDataDirectory(const EnvironmentLookup& env = ReadProcessEnvironment);

// The directory in use; the default is worked out on first use.
const std::filesystem::path& PrivateDataDirectory();
void SetPrivateDataDirectory(std::filesystem::path directory);

}  // namespace platform
