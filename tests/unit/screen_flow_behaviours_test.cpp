// The small screen-flow behaviours: keeping, destroying and spinning objects,
// the start-up switch, and the two direct ways to change screen.

#include <gtest/gtest.h>

#include "core/destroy_self.h"
#include "core/dont_destroy.h"
#include "core/game_manager.h"
#include "core/load_async_scene.h"
#include "core/loading_rotate.h"
#include "core/switch_scene.h"
#include "support/runtime_fixture.h"

namespace game {
namespace {

using platform::Node;
using platform::ScreenRecipe;

// Attaches each behaviour to a bare node, or calls the loader directly, then steps virtual frames,
// mostly 0.1 s long, and looks at the nodes and the active screen. Two tiny screens, with one root
// node apiece, stand ready to be opened by name.
class ScreenFlowBehavioursTest : public platform::RuntimeFixture {
 protected:
  ScreenFlowBehavioursTest() {
    for (const char* name : {"LoadingScene", "Other"}) {
      scenes().RegisterScreen(name, [name] {
        ScreenRecipe recipe;
        // The part is built when the screen loads, long after this constructor; the captured
        // pointer stays valid because it points at a string literal.
        recipe.parts.push_back({1, [name] { return std::make_unique<Node>(std::string(name) + "Root"); }});
        return recipe;
      });
    }
  }
};

TEST_F(ScreenFlowBehavioursTest, KeptObjectsSurviveSpinnersTurnAndSelfDestroyersGoAfterThreeSeconds) {
  Node* kept = Node::Create("Kept");
  kept->AddComponent<DontDestroy>();
  Node* spinner = Node::Create("Spinner");
  spinner->AddComponent<LoadingRotate>();
  // A Ref turns false when its node is destroyed, where a plain pointer would dangle.
  platform::Ref<Node> effect = Node::Create("Effect");
  effect->AddComponent<DestroySelf>();
  Step(3, 0.1);
  EXPECT_TRUE(scenes().IsSurvivor(kept));
  EXPECT_FLOAT_EQ(spinner->rect.localRotation, 6);
  Step(26, 0.1);
  EXPECT_TRUE(effect) << "2.9 s after its first frame";
  Step(2, 0.1);
  EXPECT_FALSE(effect);
  // At 6 for three frames, 231 frames add up to 462, more than a full turn, so the angle must have
  // wrapped.
  Step(200, 0.1);
  EXPECT_GE(spinner->rect.localRotation, 0);
  EXPECT_LT(spinner->rect.localRotation, 360) << "kept within one turn";
}

TEST_F(ScreenFlowBehavioursTest, TheStartUpSwitchOpensTheLoadingScreenOnTop) {
  GameManager::sceneName() = "elsewhere";
  Node* start = Node::Create("StartObject");
  Node::Create("SwitchScene")->AddComponent<SwitchScene>();
  Step();
  EXPECT_EQ(GameManager::sceneName(), "demo");
  EXPECT_EQ(scenes().ActiveScene().Name(), "LoadingScene");
  EXPECT_EQ(scenes().FindNode("StartObject"), start) << "opened on top: the start-up screen stays";
  EXPECT_NE(scenes().FindNode("LoadingSceneRoot"), nullptr);
}

TEST_F(ScreenFlowBehavioursTest, AHeldLoadActivatesAfterItsWaitOnlyWhenItFinishedLoading) {
  auto load = LoadAsyncScene::AsynLoadScene("Other", 0.5f);
  // Four frames are 0.4 s, short of the 0.5 s wait, and progress stops at 0.9 until activation;
  // two more frames pass it.
  Step(4, 0.1);
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
  EXPECT_NE(scenes().ActiveScene().Name(), "Other");
  Step(2, 0.1);
  EXPECT_EQ(scenes().ActiveScene().Name(), "Other");
  EXPECT_TRUE(load->IsDone());

  auto held = LoadAsyncScene::AsynLoadScene("LoadingScene", 0);
  // Three seconds go by, and a wait of 0 still does not activate the screen by itself.
  Step(30, 0.1);
  EXPECT_EQ(scenes().ActiveScene().Name(), "Other") << "without a wait it stays held";
  held->SetAllowActivation(true);
  Step();
  EXPECT_EQ(scenes().ActiveScene().Name(), "LoadingScene");

  LoadAsyncScene::DirectLoadScene("Other");
  Step();
  EXPECT_EQ(scenes().ActiveScene().Name(), "Other");
}

}  // namespace
}  // namespace game
