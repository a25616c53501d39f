// The real start-up flow on the packaged layouts, headless on virtual time:
// the start-up screen opens the loading screen, whose figure climbs to
// 100.00%; the next frame shows "demo" as the only screen, with the objects
// of the first screen kept and the object pool emptied.

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "app/game_registration.h"
#include "app/game_services.h"
#include "core/com_event_center.h"
#include "core/object_pool.h"
#include "core/resource_mananger.h"
#include "core/settings.h"
#include "platform/drawing/headless_renderer.h"
#include "platform/res/component_registry.h"
#include "platform/res/resources.h"
#include "platform/res/template.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "support/temp_home.h"
#include "support/test_settings.h"

namespace game {
namespace {

using platform::Node;

// Plays the start of the game frame by frame and judges it by what was drawn and by which nodes
// exist. Drawn texts are collected from the renderer's last frame, filtered for the loading figure
// and kept in order until the game screen becomes active. After one more frame the test looks at
// the new screen, the nodes that survived the change, the pool and the head icons. The data root
// is process-wide, so the fixture puts the earlier one back at the end.
std::vector<std::string> DrawnTexts(const platform::Renderer& renderer) {
  std::vector<std::string> texts;
  const platform::DrawList& list = renderer.LastFrame();
  for (const platform::DrawCommand& command : list.Commands()) {
    // The command does not hold its text itself; the list looks it up, and is asked to for Text
    // commands alone.
    if (command.kind == platform::DrawCommand::Kind::Text) texts.push_back(list.Text(command).text);
  }
  return texts;
}

std::vector<std::string> RootNames(const platform::Scene& scene) {
  std::vector<std::string> names;
  for (const auto& root : scene.Roots()) names.push_back(root->name);
  return names;
}

// The loading figure ("12.00%"); the main screen's own percentages have no decimals.
bool IsFigure(const std::string& text) { return text.size() > 4 && text.back() == '%' && text[text.size() - 4] == '.'; }

class ScreenFlowSceneTest : public ::testing::Test {
 protected:
  ScreenFlowSceneTest() {
    game::Settings::SetCurrent(testsupport::TestSettings());
    // Has to be read before the next line replaces it, or the destructor would restore the wrong
    // root.
    previous_root = platform::Resources::DataRoot();
    platform::Resources::SetDataRoot(std::string(TARNVALE_SOURCE_DIR) + "/data");
    app::RegisterGameComponents(platform::ComponentRegistry::Global());
  }
  ~ScreenFlowSceneTest() override {
    platform::Resources::SetDataRoot(previous_root);
    // The log switch outlives the test as well, so later tests in the same process find it on.
    platform::Log::SetEnabled(true);
  }

  std::filesystem::path previous_root;
  TempHome home;
  // Declared before the runtime it is attached to, so it is destroyed after it.
  platform::HeadlessRenderer renderer;
  platform::Runtime runtime;
};

TEST_F(ScreenFlowSceneTest, FromTheStartUpScreenThroughLoadingToTheGameScreen) {
  // Renderer, game context and screens are all in place before StartGame, since the first frames
  // already open screens and draw.
  platform::AttachRenderer(runtime, renderer);
  app::MakeGameContext(runtime);
  platform::InstallPackagedScreens(runtime.Scenes());
  platform::SceneManager& scenes = runtime.Scenes();
  app::StartGame(runtime);
  runtime.RunFrame(1.0 / 60);
  runtime.RunFrame(1.0 / 60);
  ASSERT_EQ(scenes.ActiveScene().Name(), "LoadingScene");
  EXPECT_NE(scenes.FindNode("SwitchScene"), nullptr) << "opened on top of the start-up screen";
  ASSERT_NE(scenes.FindNode("Canvas/ProgressSliderText"), nullptr);

  // A pooled effect of the start-up screens, which the screen change must clear.
  platform::Ref<Node> pooled = ObjectPool::Instance()->CreateObject("fx", Node::Create("Spark"), 0);
  // Checked while the node still exists, so that the false value near the end can only mean it was
  // destroyed since.
  ASSERT_TRUE(pooled);

  std::vector<std::string> figures;  // each distinct figure drawn, in order
  std::vector<std::string> after_last_figure;
  // At one point a frame the climb takes about a hundred frames. The limit of 600, ten virtual
  // seconds, ends the loop if the game screen never comes, and the assertion after it then fails.
  for (int frame = 0; frame < 600 && scenes.ActiveScene().Name() != "demo"; ++frame) {
    runtime.RunFrame(1.0 / 60);
    for (const std::string& text : DrawnTexts(renderer)) {
      // A figure drawn in several frames running is stored once; testing for an empty list first
      // keeps back() valid. IsFigure looks at the fourth character from the end: in "12.00%" that
      // is index 6 - 4 = 2, the point, while "45%" is too short.
      if (IsFigure(text) && (figures.empty() || figures.back() != text)) figures.push_back(text);
    }
  }
  ASSERT_EQ(scenes.ActiveScene().Name(), "demo");
  ASSERT_FALSE(figures.empty());
  EXPECT_EQ(figures.back(), "100.00%") << "the last loading frame drew 100.00%";
  EXPECT_TRUE(scenes.FindNode("Canvas/ProgressSliderText") == nullptr);
  // One point a frame, from the layout's 0.00% up.
  for (size_t i = 0; i < figures.size(); ++i) {
    // The index is the expected value, so entry 37 must read "37.00%". With "100.00%" as the last
    // entry this also proves that no step was skipped or repeated.
    EXPECT_EQ(figures[i], std::to_string(i) + ".00%");
  }

  // The loop stops as soon as demo is active, when the last drawn frame still showed the loading
  // figure, so one more is needed to see the new screen.
  runtime.RunFrame(1.0 / 60);
  const std::vector<std::string> after = DrawnTexts(renderer);
  EXPECT_TRUE(std::none_of(after.begin(), after.end(), IsFigure)) << "the frame after 100.00% shows demo";
  EXPECT_NE(std::find(after.begin(), after.end(), "合成游戏"), after.end()) << "it opens on the weather screen";
  EXPECT_EQ(std::find(after.begin(), after.end(), "出售"), after.end()) << "the board waits behind its button";
  // The whole list is compared, in order, so a root left over from the start-up or loading screen
  // would fail here.
  EXPECT_EQ(RootNames(scenes.ActiveScene()), (std::vector<std::string>{"WeatherPanel", "Canvas"}));
  EXPECT_NE(scenes.FindNode("Canvas/Spaces"), nullptr);
  EXPECT_EQ(
      RootNames(scenes.SurvivorScene()),
      (std::vector<std::string>{"SaveManager", "GameManager", "LogServerManager", "AdManager", "ResourceMananger",
                                "ObjectPool", "PanelManager", "ComAudio", "TipsManager", "WeatherGetter", "Resource"}));
  EXPECT_FALSE(pooled) << "the pool destroys what it holds when a screen unloads";
  EXPECT_TRUE(ObjectPool::Instance()->cache.empty());

  const ResourceMananger* resources = ResourceMananger::ExistingInstance();
  ASSERT_NE(resources, nullptr);
  // A minimum is required first, because with no icons the loop below would check nothing and
  // pass.
  ASSERT_GE(resources->GetHeadIconCount(), 12);
  // Icons are numbered from 1, so the count itself is the last valid index and the loop includes
  // it.
  for (int index = 1; index <= resources->GetHeadIconCount(); ++index) {
    EXPECT_EQ(resources->GetHeadIcon(index)->path, "HeadIcon/" + std::to_string(index));
  }
  EXPECT_EQ(resources->LoadingCount, 0);
}

}  // namespace
}  // namespace game
