// The daily sign-in through the whole game from its start-up screen, over
// real calendar days of the game's wall clock: opened from the main screen's
// menu, claimed plainly or for a video, with missed days, the end of the
// seven-day cycle, a clock set back and a table that lacks a day.

#include <gtest/gtest.h>

#include <string>

#include "board/compose_game_controller.h"
#include "core/audio_type.h"
#include "core/save_data_com.h"
#include "panels/sign_in_panel.h"
#include "panels/tips_type.h"
#include "support/main_screen_panels.h"

namespace game {
namespace {

using platform::DateTime;
using platform::TimeSpan;

class SignInScene : public MainScreenPanels {
 protected:
  SignInPanel* OpenSignIn() {
    TapInMenu("btn_SignIn");
    return OnTop<SignInPanel>();
  }
  // Closes the panel and the reward popup over it.
  void CloseSignIn(SignInPanel& panel) {
    Seconds(3);  // a reward's flight has paid
    Tap(panel.btn_Close);
    Seconds(0.3);
  }
  static bool Shown(const platform::Ref<platform::Node>& node) { return node->ActiveSelf(); }
  bool DotShown() { return Screen().redPointCheckIn->ActiveSelf(); }
  static bool ItemShows(SignInPanel& panel, int day, const char* child) {
    return panel.SignInItem.at(static_cast<size_t>(day))->Find(child)->ActiveSelf();
  }
};

// One claim per calendar day pays the next day of the cycle, missed days or
// not; after the seventh the cycle starts again.
TEST_F(SignInScene, EachCalendarDayPaysTheNextDayOfTheCycle) {
  struct Step {
    const char* name;
    int daysLater;  // wall-clock days since the step before
    int paid;       // diamonds the claim pays
  };
  const Step steps[] = {
      {"a new player's first claim", 0, 10},
      {"the next day", 1, 15},
      {"two days missed", 3, 20},
      {"the next day", 1, 25},
      {"the next day", 1, 30},
      {"a week missed", 8, 40},
      {"the seventh day", 1, 80},
      {"the cycle again", 1, 10},
  };
  Player(0);
  LaunchOnTheBoard();
  EXPECT_TRUE(DotShown()) << "a fresh save can claim at once";
  int expectedTimes = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    Clock().Advance(TimeSpan::FromDays(step.daysLater));
    const int before = SaveDataCom::Instance().DiamondNum;
    SignInPanel* panel = OpenSignIn();
    ASSERT_NE(panel, nullptr) << "the sign-in button opens the sign-in";
    EXPECT_FALSE(Screen().isOpen) << "the menu closed";
    EXPECT_TRUE(panel->CanSignIn);
    EXPECT_TRUE(Shown(panel->btn_SignIn));
    EXPECT_FALSE(Shown(panel->text_Welcome));
    EXPECT_TRUE(Drawn("x" + std::to_string(step.paid)));

    Tap(panel->btn_SignIn);
    EXPECT_TRUE(Sounding(AudioType::Medal));
    EXPECT_TRUE(ItemShows(*panel, expectedTimes, "Mask")) << "the claimed day is masked";
    EXPECT_FALSE(DotShown()) << "the red dot goes";
    EXPECT_FALSE(Shown(panel->btn_SignIn));
    EXPECT_FALSE(Shown(panel->btn_Double));
    EXPECT_TRUE(Shown(panel->text_Welcome));
    expectedTimes = (expectedTimes + 1) % 7;
    EXPECT_EQ(SaveDataCom::Instance().SignInTimes, expectedTimes);
    Seconds(3);
    EXPECT_EQ(SaveDataCom::Instance().DiamondNum, before + step.paid) << "the reward popup paid";

    Tap(panel->btn_Close);
    Seconds(0.3);
    EXPECT_EQ(OnTop<SignInPanel>(), nullptr) << "closing also closes the reward popup over it";
    // The same day again: nothing to claim.
    panel = OpenSignIn();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->CanSignIn);
    EXPECT_TRUE(Shown(panel->text_Welcome));
    EXPECT_FALSE(Shown(panel->btn_SignIn));
    Tap(panel->btn_Close);
    Seconds(0.3);
  }
  Quit();
  const SaveDataCom onDisk = SavedOnDisk();
  EXPECT_EQ(onDisk.SignInTimes, 1);
  EXPECT_EQ(onDisk.LastSignInDay.Date(), DateTime::Now().Date());

  // The next run builds the items anew: day 1 done, day 2 framed.
  Restart();
  Launch();
  OpenGarden();
  SignInPanel* panel = OpenSignIn();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(ItemShows(*panel, 0, "Mask"));
  EXPECT_TRUE(ItemShows(*panel, 1, "Kuang"));
  EXPECT_FALSE(ItemShows(*panel, 2, "Mask"));
}

// The video claim pays five times the day's diamonds; without a video
// nothing is claimed. A claim at 23:59 on 31 December and one at 00:01 on
// 1 January are both allowed; a clock set back pays nothing.
TEST_F(SignInScene, VideoClaimsTheYearsEndAndAClockSetBack) {
  struct Case {
    const char* name;
    bool videos;
  };
  bool first = true;
  for (const Case& run : {Case{"videos ready", true}, Case{"no video", false}}) {
    SCOPED_TRACE(run.name);
    if (!first) Restart();
    first = false;
    VideosReady(run.videos);
    Clock().SetLocalTime(kStart);
    Player(0);
    LaunchOnTheBoard();
    Clock().SetLocalTime(DateTime(2025, 12, 31, 23, 59, 0));
    SignInPanel* panel = OpenSignIn();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Shown(panel->btn_Double));
    Tap(panel->btn_Double);
    if (!run.videos) {
      EXPECT_FALSE(VideoShowing());
      EXPECT_TRUE(TipDrawn(TipsType::NotLoadAD));
      Seconds(3);
      EXPECT_EQ(SaveDataCom::Instance().DiamondNum, 0);
      EXPECT_EQ(SaveDataCom::Instance().SignInTimes, 0);
      EXPECT_TRUE(panel->CanSignIn);
      Quit();
      continue;
    }
    WatchTheVideo();
    EXPECT_EQ(SaveDataCom::Instance().SignInTimes, 1);
    EXPECT_FALSE(Shown(panel->btn_Double));
    Seconds(3);
    EXPECT_EQ(SaveDataCom::Instance().DiamondNum, 5 * 10);
    CloseSignIn(*panel);

    Clock().SetLocalTime(DateTime(2026, 1, 1, 0, 1, 0));
    panel = OpenSignIn();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->CanSignIn) << "the year rose";
    EXPECT_TRUE(Shown(panel->btn_SignIn));
    EXPECT_FALSE(Shown(panel->btn_Double)) << "the video button stays hidden this run";
    Tap(panel->btn_SignIn);
    Seconds(3);
    EXPECT_EQ(SaveDataCom::Instance().DiamondNum, 50 + 15);
    CloseSignIn(*panel);

    // Back into 2025, on a later day of that year: the day test passes, the claim does not.
    Clock().SetLocalTime(DateTime(2025, 6, 1, 12, 0, 0));
    panel = OpenSignIn();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->CanSignIn);
    Tap(panel->btn_SignIn);
    Seconds(3);
    EXPECT_EQ(SaveDataCom::Instance().DiamondNum, 65) << "a clock set back pays nothing";
    EXPECT_EQ(SaveDataCom::Instance().SignInTimes, 2);
    Quit();
  }
}

// Leaving the game while the day's diamonds fly to their counter keeps them.
TEST_F(SignInScene, AQuitDuringTheRewardFlightKeepsTheDiamonds) {
  Player(0);
  LaunchOnTheBoard();
  SignInPanel* panel = OpenSignIn();
  ASSERT_NE(panel, nullptr);
  Tap(panel->btn_SignIn);
  Seconds(0.3);
  ASSERT_EQ(SaveDataCom::Instance().DiamondNum, 0) << "still in flight";
  Quit();
  const SaveDataCom onDisk = SavedOnDisk();
  EXPECT_EQ(onDisk.DiamondNum, 10);
  EXPECT_EQ(onDisk.SignInTimes, 1);
}

// A sign-in table without the day the cycle has reached fails the claim,
// says so on standard error, stores nothing, and the game goes on.
TEST_F(SignInScene, ATableWithoutTheDayFailsOnlyTheClaim) {
  Player(0).SignInTimes = 5;
  LaunchOnTheBoard();
  ComposeGameController::Instance()->SignInPool.signInDatas.resize(3);
  SignInPanel* panel = OpenSignIn();
  ASSERT_NE(panel, nullptr);
  testing::internal::CaptureStderr();
  Tap(panel->btn_SignIn);
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("SignInPool: row 5 is out of range"), std::string::npos) << errors;
  EXPECT_EQ(SaveDataCom::Instance().SignInTimes, 5);
  EXPECT_EQ(SaveDataCom::Instance().LastSignInDay, DateTime(2019, 1, 1));
  EXPECT_TRUE(Shown(panel->btn_SignIn)) << "nothing was claimed";
  Tap(panel->btn_Close);
  Seconds(0.3);
  EXPECT_EQ(OnTop<SignInPanel>(), nullptr) << "the panel still closes";
}

}  // namespace
}  // namespace game
