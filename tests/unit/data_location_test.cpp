/*
 * Checks which folder is chosen as the data folder for a given program folder. Each case builds a
 * scratch tree, searches from the program folder and compares the answer with the expected folder.
 * A candidate counts only when it has a "Layouts" folder inside, and a "data" folder at or above
 * the program folder goes before the share folder of the prefix. The last test runs the build-tree
 * search and the installed search separately on the same tree.
 */
#include "platform/res/data_location.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temporary_directory.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The folders of one case, relative to a scratch folder: data folders are
// made with their "Layouts" folder unless they end in "!" (a folder of that
// name without layouts).
struct Case {
  std::string name;
  std::vector<std::string> data_folders;
  std::string program_folder;
  std::string expected;  // empty: none found
};

TEST(FindPackagedData, BuildTreeFirstThenTheInstallPrefix) {
  const std::vector<Case> cases = {
      {"beside the program", {"build/data"}, "build", "build/data"},
      {"in the source tree above the build", {"data"}, "build/asan", "data"},
      {"three folders up is the farthest", {"data"}, "a/b/c", "data"},
      {"four folders up is too far", {"data"}, "a/b/c/d", ""},
      {"a data folder without layouts is passed over", {"build/data!", "data"}, "build", "data"},
      {"installed: share/tarnvale of the prefix", {"usr/share/tarnvale"}, "usr/bin", "usr/share/tarnvale"},
      {"an unpacked prefix anywhere", {"x/y/opt/share/tarnvale"}, "x/y/opt/bin", "x/y/opt/share/tarnvale"},
      {"installed data without layouts", {"usr/share/tarnvale!"}, "usr/bin", ""},
      {"the build tree before the install prefix", {"usr/share/tarnvale", "usr/data"}, "usr/bin", "usr/data"},
      {"nothing", {}, "usr/bin", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    report_server::TemporaryDirectory scratch;
    const fs::path root = scratch.Path();
    // Taken by value, because the "!" mark is cut off before the folder is made.
    for (std::string folder : c.data_folders) {
      if (folder.ends_with('!')) {
        folder.pop_back();
        fs::create_directories(root / folder);
      } else {
        fs::create_directories(root / folder / "Layouts");
      }
    }
    fs::create_directories(root / c.program_folder);
    const std::optional<fs::path> found = FindPackagedData(root / c.program_folder);
    if (c.expected.empty()) {
      EXPECT_EQ(found, std::nullopt);
    } else {
      ASSERT_TRUE(found.has_value());
      // Both paths are normalised, so a result spelled with ".." steps or through a symbolic link
      // still equals the plain one.
      EXPECT_EQ(fs::weakly_canonical(*found), fs::weakly_canonical(root / c.expected));
    }
  }
}

// With installed data only, the build-tree search must come back empty rather than fall through to
// the share folder.
TEST(FindBuildTreeData, IgnoresTheInstalledData) {
  report_server::TemporaryDirectory scratch;
  fs::create_directories(scratch.Path() / "usr/share/tarnvale/Layouts");
  fs::create_directories(scratch.Path() / "usr/bin");
  EXPECT_EQ(FindBuildTreeData(scratch.Path() / "usr/bin"), std::nullopt);
  EXPECT_TRUE(FindInstalledData(scratch.Path() / "usr/bin").has_value());
}

}  // namespace
}  // namespace platform
