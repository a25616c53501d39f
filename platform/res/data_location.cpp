/*
 * Resolves the data folder from the running program's location, with each failed search passed on
 * as an empty result until DefaultDataDirectory settles for the relative path "data".
 */
#include "platform/res/data_location.h"

#include <system_error>

namespace platform {
namespace {

// Every packaged data folder holds the screen layouts.
bool IsDataFolder(const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::is_directory(folder / "Layouts", error);
}

}  // namespace

std::filesystem::path ProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program.parent_path();
}

std::optional<std::filesystem::path> FindBuildTreeData(const std::filesystem::path& program_folder) {
  std::filesystem::path folder = program_folder;
  // From /p/build/bin this tries /p/build/bin/data, /p/build/data, /p/data and /data; an empty
  // program folder tries nothing.
  for (int level = 0; level < 4 && !folder.empty(); ++level) {
    if (IsDataFolder(folder / "data")) return folder / "data";
    // The root folder is its own parent, so without this it would be tested again.
    if (folder == folder.parent_path()) break;
    folder = folder.parent_path();
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> FindInstalledData(const std::filesystem::path& program_folder) {
  // Joined to an empty folder, the relative path would be looked up from the working folder
  // instead.
  if (program_folder.empty()) return std::nullopt;
  const std::filesystem::path folder = (program_folder / TARNVALE_INSTALLED_DATA_FROM_BIN).lexically_normal();
  if (IsDataFolder(folder)) return folder;
  return std::nullopt;
}

std::optional<std::filesystem::path> FindPackagedData(const std::filesystem::path& program_folder) {
  if (auto found = FindBuildTreeData(program_folder)) return found;
  return FindInstalledData(program_folder);
}

std::filesystem::path DefaultDataDirectory() { return FindPackagedData(ProgramFolder()).value_or("data"); }

}  // namespace platform
