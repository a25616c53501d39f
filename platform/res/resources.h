#pragma once
// Packaged files by path, under the data root ("data/", or --data-dir).
//
// Paths are written as the game names them, without extension
// ("Data/GunsProperty", "Config/Config"); the file found is the exact name if
// it exists, otherwise the name with the first matching extension.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// A packaged file that is missing or cannot be read or parsed; the message
// names the file.
class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Resources {
 public:
  static void SetDataRoot(std::filesystem::path root);
  static const std::filesystem::path& DataRoot();

  // The file for a packaged path, or nothing when no candidate exists.
  static std::optional<std::filesystem::path> Find(std::string_view path);

  static bool Exists(std::string_view path);
  static std::string LoadText(std::string_view path);
  static std::optional<std::string> TryLoadText(std::string_view path);
  static nlohmann::json LoadJson(std::string_view path);
};

}  // namespace platform
