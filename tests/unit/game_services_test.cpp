// The seams between subsystems as the game connects them at start-up.

#include "app/game_services.h"

#include <gtest/gtest.h>

#include "app/game_registration.h"
#include "core/language_texts.h"
#include "core/no_advert_tip.h"
#include "core/rewarded_video_source.h"
#include "core/save_manager_com.h"
#include "panels/tips_manager.h"
#include "platform/res/component_registry.h"
#include "platform/res/resources.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "support/temp_home.h"

namespace app {
namespace {

// Connects the subsystems with MakeGameContext and checks the result from the outside: a text
// lookup, a tip shown through the tips manager, and the video source. SetUp sets the data root and
// registers the components before it makes the context, and adds the save manager last.
class GameServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Resources::SetDataRoot(std::string(TARNVALE_SOURCE_DIR) + "/data");
    RegisterGameComponents(platform::ComponentRegistry::Global());
    MakeGameContext(runtime);
    // The tip reads the player state, which the save manager writes first.
    platform::Node::Create("SaveManager")->AddComponent<game::SaveManagerCom>();
  }
  game::TempHome home;
  platform::Runtime runtime;
};

TEST_F(GameServicesTest, TextsComeFromTheLanguageTable) {
  EXPECT_EQ(game::LanguageTexts::Get("locked"), "未解锁");
  // An unknown key comes back as its own text, so a missing translation shows up on screen instead
  // of failing.
  EXPECT_EQ(game::LanguageTexts::Get("no such key"), "no such key");
}

TEST_F(GameServicesTest, TheNoAdvertTipFloatsUpThroughTheTipsManager) {
  ASSERT_TRUE(game::NoAdvertTip::Show());
  game::TipsManager* tips = game::TipsManager::ExistingInstance();
  // The test never makes a tips manager itself; one must exist once the tip has been shown.
  ASSERT_NE(tips, nullptr);
  runtime.RunFrame(1.0 / 60);
  EXPECT_GT(tips->GetNode()->ChildCount(), 0u);
}

TEST_F(GameServicesTest, WithoutTheAdHubNoVideoIsReady) {
  // There is still a current source to ask without the hub, and it answers that no video is ready.
  EXPECT_FALSE(game::RewardedVideoSource::Current().IsgetVideo(0));
}

}  // namespace
}  // namespace app
