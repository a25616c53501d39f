/*
 * Runs the file helpers against a real directory: reading, atomic replacement, moving a file aside
 * and creating private directories. Each test makes its own TempHome and works below that path.
 * Besides contents, the tests compare the full set of names in the directory, so a leftover
 * temporary file or a file created in the wrong place shows up as an extra entry.
 */
#include "platform/runtime/local_files.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/save_fixtures.h"
#include "support/temp_home.h"

namespace platform {
namespace {

// Returns a set because directory_iterator gives entries in no specified order. A symbolic link is
// listed under its own name, not its target's.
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
  // Much longer than the first contents, so the second write has to replace the whole file.
  WriteFileAtomically(file, std::string(100000, 'x'));
  EXPECT_EQ(ReadFileIfExists(file), std::string(100000, 'x'));
  EXPECT_EQ(Names(home.Path()), std::set<std::string>{"state"});
  // Compares for equality, so any permission for group or others fails the test.
  EXPECT_EQ(std::filesystem::status(file).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  EXPECT_THROW(WriteFileAtomically(home.Path() / "no-such-directory" / "state", "two"), FileError);
  EXPECT_EQ(Names(home.Path()), std::set<std::string>{"state"});
}

TEST(LocalFiles, MovingAsideNeverReplacesAnEarlierFile) {
  game::TempHome home;
  const std::filesystem::path file = home.Path() / "state";
  // Moving takes the file away, so each round writes it again. The label stays the same, which
  // forces the second and third moves to find free names ending in -2 and -3.
  for (const char* contents : {"first", "second", "third"}) {
    game::WriteBytes(file, contents);
    MoveFileAside(file, "corrupt-1");
  }
  EXPECT_EQ(Names(home.Path()), (std::set<std::string>{"state.corrupt-1", "state.corrupt-1-2", "state.corrupt-1-3"}));
  EXPECT_EQ(ReadFileIfExists(home.Path() / "state.corrupt-1"), "first");
  EXPECT_EQ(ReadFileIfExists(home.Path() / "state.corrupt-1-3"), "third");
  // The last move left no "state" behind, and moving a file that does not exist is an error.
  EXPECT_THROW(MoveFileAside(file, "corrupt-2"), FileError);
}

TEST(LocalFiles, AStaleOrPlantedTemporaryFileIsReplacedNeverFollowed) {
  game::TempHome home;
  const std::filesystem::path file = home.Path() / "state";
  const std::filesystem::path victim = home.Path() / "victim";
  game::WriteBytes(victim, "not yours");
  // Puts a link at the very path the next write uses for its temporary file. Writing through it
  // would overwrite victim with "mine".
  std::filesystem::create_symlink(victim, TemporaryPathFor(file));
  WriteFileAtomically(file, "mine");
  EXPECT_EQ(ReadFileIfExists(victim), "not yours");
  EXPECT_EQ(ReadFileIfExists(file), "mine");
  // Renaming the planted link into place would have made the file itself a link.
  EXPECT_FALSE(std::filesystem::is_symlink(file));
  EXPECT_EQ(Names(home.Path()), (std::set<std::string>{"state", "victim"}));

  // A dangling link there (pointing where a file would be created) is no different.
  std::filesystem::create_symlink(home.Path() / "created-through-the-link", TemporaryPathFor(file));
  WriteFileAtomically(file, "again");
  EXPECT_EQ(ReadFileIfExists(file), "again");
  // A write that followed the link would have added "created-through-the-link" to these names.
  EXPECT_EQ(Names(home.Path()), (std::set<std::string>{"state", "victim"}));
}

TEST(LocalFiles, PrivateDirectoriesAreMadeForTheOwnerOnly) {
  game::TempHome home;
  const std::filesystem::path nested = home.Path() / "share" / "tarnvale" / "ComData";
  CreatePrivateDirectories(nested);
  // The directories created on the way must be private too, not just the last one.
  for (const std::filesystem::path& made : {home.Path() / "share", home.Path() / "share" / "tarnvale", nested}) {
    EXPECT_EQ(std::filesystem::status(made).permissions(), std::filesystem::perms::owner_all) << made;
  }
  CreatePrivateDirectories(nested);  // already there: nothing to do
  game::WriteBytes(home.Path() / "a-file", "");
  // An ordinary file in the way is an error both as the target itself and as a parent of it.
  EXPECT_THROW(CreatePrivateDirectories(home.Path() / "a-file"), FileError);
  EXPECT_THROW(CreatePrivateDirectories(home.Path() / "a-file" / "below"), FileError);
}

}  // namespace
}  // namespace platform
