// The device id: made once, kept in the private data directory, the same
// on every later run.

#include "platform/native/device_id.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/native/persistent_id.h"
#include "support/temp_home.h"

namespace platform {
namespace {

// The stream is binary, so the bytes compare as they lie on disk; a file that can't be opened
// reads as an empty string.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(stream), {});
}

// The temporary stream truncates the file and closes at the end of the statement, so the text is
// in place before the next read.
void WriteAll(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(DeviceIdTest, MadeOnceAndKeptPrivately) {
  game::TempHome home;
  const std::filesystem::path file = home.Path() / "device-id";
  ASSERT_FALSE(std::filesystem::exists(file));

  const std::string id = DeviceUniqueIdentifier();
  EXPECT_TRUE(IsRandomId(id)) << id;
  EXPECT_EQ(ReadAll(file), id + "\n");
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  EXPECT_EQ(DeviceUniqueIdentifier(), id);
  {
    // A second home gives another id while the first still exists, and the first id returns when
    // the block ends, so the id has to follow the current home rather than stay cached for the
    // process.
    game::TempHome other_device;
    EXPECT_NE(DeviceUniqueIdentifier(), id);
  }
  EXPECT_EQ(DeviceUniqueIdentifier(), id);
}

TEST(DeviceIdTest, AKeptIdIsReadAsItIsAndAnUnusableFileIsReplaced) {
  game::TempHome home;
  const std::filesystem::path file = home.Path() / "device-id";
  WriteAll(file, "0f8e2c1a-5b3d-4e6f-8a9b-0c1d2e3f4a5b");
  EXPECT_EQ(DeviceUniqueIdentifier(), "0f8e2c1a-5b3d-4e6f-8a9b-0c1d2e3f4a5b");

  for (const std::string broken : {"", "\n", "not an id", "0F8E2C1A-5B3D-4E6F-8A9B-0C1D2E3F4A5B",
                                   "0f8e2c1a-5b3d-4e6f-8a9b-0c1d2e3f4a5b trailing"}) {
    SCOPED_TRACE(broken);
    WriteAll(file, broken);
    const std::string id = DeviceUniqueIdentifier();
    EXPECT_TRUE(IsRandomId(id));
    EXPECT_EQ(ReadAll(file), id + "\n");
  }
}

TEST(DeviceIdTest, NewIdsAreVersion4UuidsAndDiffer) {
  const std::string a = NewRandomId();
  const std::string b = NewRandomId();
  EXPECT_NE(a, b);
  for (const std::string& id : {a, b}) {
    // In the 8-4-4-4-12 layout index 14 opens the third group (the version) and index 19 the
    // fourth (the variant). The assertion comes first so that a malformed id is not indexed.
    ASSERT_TRUE(IsRandomId(id)) << id;
    EXPECT_EQ(id[14], '4');
    EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
  }
}

}  // namespace
}  // namespace platform
