/*
 * Finds the packaged data by walking up from the running binary's folder to the nearest data
 * folder that contains Layouts.
 */
#include "app/data_location.h"

namespace app {

std::filesystem::path DefaultDataDirectory() {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  // Tries at most four folders: for /a/b/c/d/e/game, /a/b/c/d/e up to /a/b.
  for (int level = 0; !error && level < 4 && !folder.empty(); ++level) {
    const std::filesystem::path candidate = folder / "data";
    std::error_code missing;
    if (std::filesystem::is_directory(candidate / "Layouts", missing)) return candidate;
    // The root is its own parent, so the walk ends there.
    if (folder == folder.parent_path()) break;
    folder = folder.parent_path();
  }
  // Relative, so it depends on the working directory.
  return "data";
}

}  // namespace app
