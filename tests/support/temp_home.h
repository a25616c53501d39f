#pragma once
// A fresh private data directory for one test: made under the system's
// temporary directory (or another parent), installed as platform::PrivateDataDirectory(), and
// removed with everything in it afterwards. A runtime made after it loads
// the player state from this directory.

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/runtime/app_paths.h"

namespace game {

class TempHome {
 public:
  explicit TempHome(const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
    try {
      previous_ = platform::PrivateDataDirectory();
    } catch (const platform::AppPathsError&) {
    }
    std::string pattern = (parent / "tarnvale-home-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary home");
    path_ = pattern;
    platform::SetPrivateDataDirectory(path_);
  }
  ~TempHome() {
    if (previous_) platform::SetPrivateDataDirectory(*previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::optional<std::filesystem::path> previous_;
};

}  // namespace game
