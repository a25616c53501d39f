#pragma once
// The committed save-file fixtures under tests/unit/fixtures/save/.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "core/get_const.h"
#include "core/io_helper.h"
#include "core/save_data_com.h"

namespace game {

inline std::filesystem::path SaveFixturePath(const std::string& name) {
  // ctest names the source tree; a direct run finds it from this file.
  const char* source = std::getenv("TARNVALE_SOURCE_DIR");
  const std::filesystem::path root = source ? std::filesystem::path(source)
                                            : std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
  return root / "tests" / "unit" / "fixtures" / "save" / name;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream stream(path, std::ios::binary | std::ios::trunc);
  if (!(stream << bytes)) throw std::runtime_error("cannot write " + path.string());
}

inline std::string SaveFixture(const std::string& name) { return ReadBytes(SaveFixturePath(name)); }

// The save file a launch finds in the private data directory, written as the
// game writes it.
inline void WriteSaveFile(const SaveDataCom& data) {
  IOHelper::CreateDirectory(GetConst::SAVEDATA_DIRECTORY());
  IOHelper::SetData(GetConst::SAVEDATA_FILENAME(), data);
}

}  // namespace game
