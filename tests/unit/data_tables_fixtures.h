#pragma once
// Helpers of the data-table tests: the repository's own files, and a scratch
// data root whose files a test writes itself.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "platform/res/resources.h"

namespace tables_test {

// The repository root: TARNVALE_SOURCE_DIR when the test runs under CTest,
// otherwise found from this file's own path.
inline std::filesystem::path RepositoryDir() {
  if (const char* dir = std::getenv("TARNVALE_SOURCE_DIR")) return dir;
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

inline void WriteFile(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream << text;
}

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// Points platform::Resources at a directory for the lifetime of the object.
class ScopedDataRoot {
 public:
  explicit ScopedDataRoot(const std::filesystem::path& root) : previous_(platform::Resources::DataRoot()) {
    platform::Resources::SetDataRoot(root);
  }
  ~ScopedDataRoot() { platform::Resources::SetDataRoot(previous_); }
  ScopedDataRoot(const ScopedDataRoot&) = delete;
  ScopedDataRoot& operator=(const ScopedDataRoot&) = delete;

 private:
  std::filesystem::path previous_;
};

// A fresh, empty data root under the system's temporary directory, removed
// with its files at the end, and made the data root meanwhile.
class ScratchDataRoot {
 public:
  ScratchDataRoot()
      : dir_(std::filesystem::temp_directory_path() / ("tarnvale-tables-" + std::to_string(std::random_device{}()))),
        root_(dir_) {
    std::filesystem::create_directories(dir_);
  }
  ~ScratchDataRoot() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  ScratchDataRoot(const ScratchDataRoot&) = delete;
  ScratchDataRoot& operator=(const ScratchDataRoot&) = delete;

  // Writes a packaged file under its path, e.g. Put("Data/PlayerLevelsInfo.json", ...).
  void Put(std::string_view path, std::string_view text) const { WriteFile(dir_ / path, text); }

 private:
  std::filesystem::path dir_;
  ScopedDataRoot root_;
};

}  // namespace tables_test
