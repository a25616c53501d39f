// The avatar and effect registry, the first screen's Resource list, and the
// packaged avatars.

#include "core/resource_mananger.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/resource.h"
#include "platform/res/picture_folder.h"
#include "platform/runtime/failure.h"
#include "support/runtime_fixture.h"

namespace game {
namespace {

using platform::PictureRef;

// The 24 bytes of a PNG that give its size: enough for a picture handle.
std::string PngHeader(int width, int height) {
  // The eight signature bytes that open each PNG file.
  std::string bytes = "\x89PNG\r\n\x1a\n";
  // The explicit length of 4 is needed because the literal begins with zero bytes and would
  // otherwise be read as an empty string. The bytes are the header chunk's length, 13.
  bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
  for (int value : {width, height}) {
    // PNG stores sizes with the highest byte first, so 160 becomes 00 00 00 a0.
    for (int shift : {24, 16, 8, 0}) bytes += static_cast<char>((value >> shift) & 0xff);
  }
  return bytes;
}

class ResourceManangerTest : public platform::RuntimeFixture {
 protected:
  ResourceManangerTest() { registry = platform::Node::Create("ResourceMananger")->AddComponent<ResourceMananger>(); }

  // Writes the file before loading it. The file stays in the data folder, so a later load of the
  // whole folder finds it too.
  PictureRef Avatar(const std::string& name) {
    WriteData("HeadIcon/" + name + ".png", PngHeader(160, 160));
    return platform::LoadPicture("HeadIcon/" + name);
  }
  // File name and object name are separate so that two files can carry the same object name.
  platform::TemplateRef Effect(const std::string& file, const std::string& name) {
    WriteData("Particles/" + file + ".json", "{ \"name\": \"" + name + "\" }");
    return platform::LoadTemplate("Particles/" + file);
  }
  static std::vector<std::string> Paths(const std::vector<PictureRef>& pictures) {
    std::vector<std::string> paths;
    for (const PictureRef& picture : pictures) paths.push_back(picture->path);
    return paths;
  }

  ResourceMananger* registry = nullptr;
};

TEST_F(ResourceManangerTest, AvatarsAreOrderedByTheNumberInTheirNames) {
  // Given out of order, and with 10 in the list because sorting as text would put it before 2.
  registry->AddHeadIcon({Avatar("10"), Avatar("2"), Avatar("1")});
  EXPECT_EQ(Paths(registry->_HeadIcon), (std::vector<std::string>{"HeadIcon/1", "HeadIcon/2", "HeadIcon/10"}));
  EXPECT_EQ(registry->GetHeadIconCount(), 3);
  EXPECT_EQ(registry->LoadingCount, 0);
  // Numbers count from 1, so 3 is the last of three.
  EXPECT_EQ(registry->GetHeadIcon(3)->path, "HeadIcon/10");
  EXPECT_EQ(registry->GetHeadIcon(0)->path, "HeadIcon/1") << "below 1 gives the first";
  EXPECT_EQ(registry->GetHeadIcon(4)->path, "HeadIcon/1") << "above the count gives the first";
}

TEST_F(ResourceManangerTest, NoAvatarsMeansNoneAndAnUnnumberedNameFailsWithoutChangingAnything) {
  EXPECT_EQ(registry->GetHeadIconCount(), 0);
  EXPECT_EQ(registry->GetHeadIcon(1), nullptr);
  registry->AddHeadIcon({Avatar("1")});
  // The valid "2" comes before the bad name, so storing avatars one by one would leave a partial
  // list behind. The earlier list must survive whole.
  EXPECT_THROW(registry->AddHeadIcon({Avatar("2"), Avatar("cat")}), platform::ProgrammingError);
  EXPECT_EQ(Paths(registry->_HeadIcon), std::vector<std::string>{"HeadIcon/1"});
  EXPECT_EQ(registry->LoadingCount, 0) << "the loading figure must not stay slowed down";
}

TEST_F(ResourceManangerTest, EffectsRegisterByObjectNameFirstOfEqualNamesKept) {
  const auto spark = Effect("spark_a", "Spark");
  registry->AddParticles({spark, Effect("spark_b", "Spark"), Effect("box", "开箱子特效")});
  // Comparing handles shows that the first of the two "Spark" templates was kept, not merely one
  // with that name.
  EXPECT_EQ(registry->GetParticles("Spark"), spark);
  EXPECT_NE(registry->GetParticles("开箱子特效"), nullptr);
  EXPECT_EQ(registry->GetParticles("Smoke"), nullptr);

  registry->AddParticles({});
  EXPECT_EQ(registry->_Particles.size(), 2u) << "an empty list changes nothing";
  registry->AddParticles({Effect("smoke", "Smoke")});
  EXPECT_EQ(registry->GetParticles("Spark"), nullptr) << "a new list replaces the old one";
  EXPECT_NE(registry->GetParticles("Smoke"), nullptr);
}

TEST_F(ResourceManangerTest, TheResourceListRegistersItselfAndSurvivesScreenChanges) {
  auto node = Detached("Resource");
  auto* resource = node->AddComponent<Resource>();
  // Filled while the node is still detached, because attaching it is what passes the list to the
  // registry.
  resource->HeadIcon = {Avatar("12"), Avatar("3")};
  Attach(std::move(node));
  EXPECT_EQ(Paths(registry->_HeadIcon), (std::vector<std::string>{"HeadIcon/3", "HeadIcon/12"}));
  EXPECT_TRUE(scenes().IsSurvivor(resource->GetNode()));

  // Called only for the file it writes; the returned handle is not needed.
  Avatar("7");
  resource->LoadHeadIcon();
  // This list is in text order, where "12" comes before "3". The registry does the sorting by
  // number.
  EXPECT_EQ(Paths(resource->HeadIcon), (std::vector<std::string>{"HeadIcon/12", "HeadIcon/3", "HeadIcon/7"}));
}

// The packaged avatars: at least 12, named 1 … n without gaps.
TEST(PackagedAvatars, AreNumberedOneToN) {
  const auto previous = platform::Resources::DataRoot();
  platform::Resources::SetDataRoot(std::string(TARNVALE_SOURCE_DIR) + "/data");
  const std::vector<PictureRef> avatars = platform::LoadPictures("HeadIcon");
  // The data root is shared by the whole process. It is put back before the first assert, since a
  // failing ASSERT leaves the test at once and would skip the restore.
  platform::Resources::SetDataRoot(previous);
  ASSERT_GE(avatars.size(), 12u);
  std::vector<int> numbers;
  for (const PictureRef& avatar : avatars) {
    numbers.push_back(HeadIconNumber(*avatar));
    EXPECT_EQ(avatar->width, avatar->height) << avatar->path;
  }
  std::sort(numbers.begin(), numbers.end());
  // After sorting, a gap or a duplicate breaks the match with the index: 1, 2, 2, 4 fails at index
  // 2, where 3 is expected.
  for (size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], static_cast<int>(i) + 1);
}

}  // namespace
}  // namespace game
