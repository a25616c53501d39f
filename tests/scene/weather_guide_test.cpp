// The weather screen's first-run guide: the two hints by saved step, the
// button between them, the hole over the merge game button, and the end when
// the merge game is opened, kept across a restart.

#include <gtest/gtest.h>

#include <string>

#include "core/save_manager_com.h"
#include "panels/weather_guide.h"
#include "platform/tween/tween.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_geometry.h"
#include "scene/weather_scene_fixture.h"

namespace game::scene {
namespace {

using platform::Node;

constexpr const char* kGuide = "Canvas/WeatherPanel/Guide_Weather";

class WeatherGuideTest : public WeatherSceneTest {
 protected:
  WeatherPanel& Open() {
    WeatherGetter& getter = QuietGetter(true);
    getter.Received24H = Answer24H(DayOfHours());
    getter.Received15D = Answer15D(FifteenDays());
    getter.ReceivedAir = AnswerAir("51");
    return OpenScreen();
  }
  // Saves, forgets the state and the screen, and opens the screen again, as
  // a new run of the game would.
  WeatherPanel& Restart(WeatherPanel& panel) {
    SaveManagerCom::Save();
    SaveDataCom::Instance() = SaveManagerCom::LoadSaveData();  // the state read back from the file
    platform::Destroy(panel.GetNode()->Parent());
    driver_->Frames(1);
    return OpenScreen();
  }
  WeatherGuide& Guide(WeatherPanel& panel) { return *panel.Guide_Weather.Get()->GetComponent<WeatherGuide>(); }
  static bool Shown(const platform::Ref<Node>& node) { return node.Get()->ActiveInHierarchy(); }
  static std::string HitAt(const Node& node) {
    Node* hit = platform::EventSystem::Current().Raycast(platform::WorldCenterOf(node));
    return hit ? hit->name : "(nothing)";
  }
};

TEST_F(WeatherGuideTest, FirstHintThenItsButtonLeadsToTheSecondHint) {
  WeatherPanel& panel = Open();
  WeatherGuide& guide = Guide(panel);
  ASSERT_TRUE(Shown(panel.Guide_Weather));
  EXPECT_TRUE(Shown(guide.Setp1));
  EXPECT_FALSE(Shown(guide.Setp2));
  EXPECT_TRUE(platform::Tween::IsTweening(guide.Finger1.Get()));
  // The first hint's dim layer keeps the merge game button from the player.
  EXPECT_EQ(HitAt(*panel.btn_Garden.Get()), "Mask");

  driver_->Click(std::string(kGuide) + "/Setp1/Btn_Setp1");
  EXPECT_EQ(SaveDataCom::Instance().WeatherGuideStep, 1);
  EXPECT_FALSE(Shown(guide.Setp1));
  EXPECT_TRUE(Shown(guide.Setp2));
  EXPECT_FALSE(platform::Tween::IsTweening(guide.Finger1.Get()));
  EXPECT_TRUE(platform::Tween::IsTweening(guide.Finger2.Get()));
  driver_->Frames(2);
  // The second hint's hole lies over the merge game button only.
  EXPECT_EQ(HitAt(*panel.btn_Garden.Get()), "btn_Garden");
  EXPECT_EQ(HitAt(*panel.btn_ChangeCity.Get()), "Mask");
  EXPECT_FALSE(SaveDataCom::Instance().WeatherGuide);
}

TEST_F(WeatherGuideTest, OpeningTheMergeGameEndsTheGuideForGood) {
  struct Case {
    const char* what;
    int step;
  };
  for (const Case& test : {Case{"during the first hint", 0}, Case{"during the second hint", 1}}) {
    SaveDataCom::Instance().WeatherGuide = false;
    SaveDataCom::Instance().WeatherGuideStep = test.step;
    WeatherPanel& panel = Open();
    WeatherGuide& guide = Guide(panel);
    ASSERT_TRUE(Shown(panel.Guide_Weather)) << test.what;
    Node* finger = test.step == 0 ? guide.Finger1.Get() : guide.Finger2.Get();

    panel.OpenGarden();
    EXPECT_FALSE(Shown(panel.Guide_Weather)) << test.what;
    EXPECT_TRUE(SaveDataCom::Instance().WeatherGuide) << test.what;
    EXPECT_EQ(SaveDataCom::Instance().WeatherGuideStep, test.step) << test.what;
    EXPECT_FALSE(platform::Tween::IsTweening(finger)) << test.what;

    WeatherPanel& again = Restart(panel);
    EXPECT_FALSE(Shown(again.Guide_Weather)) << test.what;
    EXPECT_TRUE(SaveDataCom::Instance().WeatherGuide) << test.what;
    platform::Destroy(again.GetNode()->Parent());
    driver_->Frames(1);
  }
}

TEST_F(WeatherGuideTest, ARestartResumesAtTheSavedHint) {
  WeatherPanel& panel = Open();
  driver_->Click(std::string(kGuide) + "/Setp1/Btn_Setp1");
  WeatherPanel& again = Restart(panel);
  WeatherGuide& guide = Guide(again);
  ASSERT_TRUE(Shown(again.Guide_Weather));
  EXPECT_FALSE(Shown(guide.Setp1));
  EXPECT_TRUE(Shown(guide.Setp2));
}

TEST_F(WeatherGuideTest, ASavedStepPastTheHintsFinishesTheGuide) {
  SaveDataCom::Instance().WeatherGuideStep = 2;
  WeatherPanel& panel = Open();
  EXPECT_FALSE(Shown(panel.Guide_Weather));
  EXPECT_TRUE(SaveDataCom::Instance().WeatherGuide);
}

}  // namespace
}  // namespace game::scene
