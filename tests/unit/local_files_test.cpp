#include "platform/runtime/local_files.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/save_fixtures.h"
#include "support/temp_home.h"

namespace platform {
namespace {

std::set<std::string> Names(const std::filesystem::path& directory) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

TEST(LocalFiles, ReadTellsAMissingFileFromAnEmptyOne) {
  game::TempHome home;
  EXPECT_EQ(ReadFileIfExists(home.Path() / "absent"), std::nullopt);
  game::WriteBytes(home.Path() / "empty", "");
  EXPECT_EQ(ReadFileIfExists(home.Path() / "empty"), "");
  EXPECT_THROW(ReadFileIfExists(home.Path()), FileError);  // a directory cannot be read as a file
}

TEST(LocalFiles, AtomicWriteReplacesTheFileAndLeavesNothingElse) {
  game::TempHome home;
  const std::filesystem::path file = home.Path() / "state";
  WriteFileAtomically(file, "one");
  WriteFileAtomically(file, std::string(100000, 'x'));
  EXPECT_EQ(ReadFileIfExists(file), std::string(100000, 'x'));
  EXPECT_EQ(Names(home.Path()), std::set<std::string>{"state"});
  EXPECT_EQ(std::filesystem::status(file).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  EXPECT_THROW(WriteFileAtomically(home.Path() / "no-such-directory" / "state", "two"), FileError);
  EXPECT_EQ(Names(home.Path()), std::set<std::string>{"state"});
}

TEST(LocalFiles, MovingAsideNeverReplacesAnEarlierFile) {
  game::TempHome home;
  const std::filesystem::path file = home.Path() / "state";
  for (const char* contents : {"first", "second", "third"}) {
    game::WriteBytes(file, contents);
    MoveFileAside(file, "corrupt-1");
  }
  EXPECT_EQ(Names(home.Path()), (std::set<std::string>{"state.corrupt-1", "state.corrupt-1-2", "state.corrupt-1-3"}));
  EXPECT_EQ(ReadFileIfExists(home.Path() / "state.corrupt-1"), "first");
  EXPECT_EQ(ReadFileIfExists(home.Path() / "state.corrupt-1-3"), "third");
  EXPECT_THROW(MoveFileAside(file, "corrupt-2"), FileError);
}

}  // namespace
}  // namespace platform
