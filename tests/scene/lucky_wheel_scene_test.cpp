// The lucky wheel through the whole game from its start-up screen: opened
// from the main screen's menu, spun for diamonds and for videos, its prizes,
// the video spins' window, a run that ends mid-spin and a bad wheel table.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "board/compose_game_controller.h"
#include "core/audio_type.h"
#include "core/game_manager.h"
#include "core/save_data_com.h"
#include "panels/lucky_wheel_rules.h"
#include "panels/rotate_wheel_panel.h"
#include "panels/tips_ad.h"
#include "panels/tips_type.h"
#include "support/main_screen_panels.h"

namespace game {
namespace {

using platform::DateTime;
using platform::TimeSpan;

class LuckyWheelScene : public MainScreenPanels {
 protected:
  // Opens the wheel from the menu; `table` shapes the wheel table first.
  RotateWheelPanel* OpenWheel() {
    TapInMenu("btn_RotateWheel");
    return OnTop<RotateWheelPanel>();
  }
  // Makes every roll land on `sector`: the panel takes the table when it is made.
  static void OnlySector(int sector) {
    for (LuckyWheelData& row : ComposeGameController::Instance()->LuckyWheelPool.luckyWheelDatas) {
      row.probability = row.id - 1 == sector ? kWheelRollMax : 0;
    }
  }
  // Runs the turning to its end (199 or 200 frames).
  void TurnToTheEnd(RotateWheelPanel& wheel) {
    for (int frame = 0; frame < 260 && wheel.isRotate; ++frame) Frames(1);
    ASSERT_FALSE(wheel.isRotate) << "the wheel stops within 200 frames";
  }
  static std::string Language(const std::string& key) { return PanelManager::Instance()->GetStrLanguage(key); }
};

// Each sector pays its own prize when the wheel stops after four turns and
// an angle inside that sector; the prize card names it.
TEST_F(LuckyWheelScene, ADiamondSpinLandsInTheChosenSectorAndPaysItsPrize) {
  for (int sector = 0; sector < kWheelSectors; ++sector) {
    SCOPED_TRACE("sector " + std::to_string(sector));
    if (sector > 0) Restart();
    Player(30).CoinsNum = 0;
    LaunchOnTheBoard();
    OnlySector(sector);
    const SaveDataCom before = SaveDataCom::Instance();
    const double revenue = GameManager::Instance()->FreshRevenue();
    ASSERT_GT(revenue, 0);
    RotateWheelPanel* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr) << "the wheel button opens the wheel";

    Tap(wheel->btn_Get);
    EXPECT_EQ(SaveDataCom::Instance().DiamondNum, 25) << "a spin costs five diamonds";
    EXPECT_TRUE(wheel->isRotate);
    EXPECT_TRUE(Sounding(AudioType::Rotate));
    Tap(wheel->btn_Close);
    EXPECT_EQ(OnTop<RotateWheelPanel>(), wheel) << "closing waits for the wheel to stop";
    Frames(60);
    const float firstSecond = wheel->Wheel->rect.localRotation;
    Frames(60);
    EXPECT_LT(wheel->Wheel->rect.localRotation - firstSecond, firstSecond) << "the wheel slows down";
    TurnToTheEnd(*wheel);
    const SaveDataCom atStop = SaveDataCom::Instance();

    const float turned = wheel->Wheel->rect.localRotation;
    const float bound = kWheelMinEuler[static_cast<size_t>(sector)];
    EXPECT_GE(turned, 1440 + bound - 4) << "four turns and the sector's angle";
    EXPECT_LE(turned, 1440 + bound + kWheelLandingSpan + 4);
    EXPECT_TRUE(Sounding(AudioType::Medal));
    Seconds(0.2);
    EXPECT_TRUE(wheel->RewardPanel->ActiveSelf()) << "the prize card opens";
    EXPECT_TRUE(wheel->rewardIconList.at(static_cast<size_t>(sector))->GetNode()->ActiveSelf());
    EXPECT_EQ(wheel->textReward->text,
              Language(wheel->LuckyPool.luckyWheelDatas.at(static_cast<size_t>(sector)).prize));
    Seconds(3);  // a reward popup's flight has paid

    const SaveDataCom& after = SaveDataCom::Instance();
    EXPECT_FALSE(after.PendingWheelPrize.has_value());
    switch (sector) {
      case 0:
        EXPECT_FLOAT_EQ(after.speed, 2);
        EXPECT_NEAR(atStop.LastSpeedTime, before.LastSpeedTime + 150, 1);
        break;
      case 1:
      case 5: EXPECT_NEAR(after.CoinsNum, revenue * 14400 * (sector == 5 ? 6 : 1), revenue * 14400 * 0.01); break;
      case 2:
        EXPECT_EQ(atStop.NeedSendGunNum, before.NeedSendGunNum + 4) << "four units to deliver";
        EXPECT_LT(after.NeedSendGunNum, atStop.NeedSendGunNum) << "the boxes are falling";
        break;
      case 3: EXPECT_EQ(after.DiamondNum, 25 + 20); break;
      case 4:
        EXPECT_FLOAT_EQ(after.income, before.income + 9);
        EXPECT_TRUE(after.isInWheelIncome);
        break;
    }
    Tap(wheel->btn_GeteReward);
    Seconds(0.3);
    EXPECT_FALSE(wheel->RewardPanel->ActiveSelf()) << "the prize card closes";
    Tap(wheel->btn_Close);
    Seconds(0.3);
    EXPECT_EQ(OnTop<RotateWheelPanel>(), nullptr) << "the wheel closes";
    Quit();
  }
}

// The labels come from the table by sector, but for sectors 3 and 5, which
// keep the layout's; a reordered table moves labels, never the effects.
TEST_F(LuckyWheelScene, LabelsFollowTheTableButTwoSectorsKeepTheirOwn) {
  Player(10);
  LaunchOnTheBoard();
  auto& rows = ComposeGameController::Instance()->LuckyWheelPool.luckyWheelDatas;
  std::swap(rows[0], rows[4]);
  const std::string fixed3 = "20颗钻石";
  RotateWheelPanel* wheel = OpenWheel();
  ASSERT_NE(wheel, nullptr);
  ASSERT_EQ(wheel->text_Wheel.size(), 6u);
  EXPECT_EQ(wheel->text_Wheel[0]->text, Language(rows[0].prize)) << "sector 0 shows row 0, the income row now";
  EXPECT_EQ(wheel->text_Wheel[3]->text, fixed3);
  EXPECT_EQ(wheel->text_Wheel[5]->text, "金币大奖");
  // The panel has its own copy of the table now.
  for (LuckyWheelData& row : wheel->LuckyPool.luckyWheelDatas) row.probability = 0;
  wheel->LuckyPool.luckyWheelDatas[0].probability = kWheelRollMax;
  const float speedBefore = SaveDataCom::Instance().speed;
  Tap(wheel->btn_Get);
  TurnToTheEnd(*wheel);
  EXPECT_EQ(wheel->whtchReward, 0);
  EXPECT_FLOAT_EQ(speedBefore, 1);
  EXPECT_FLOAT_EQ(SaveDataCom::Instance().speed, 2) << "sector 0 pays the speed boost whatever row 0 names";
  EXPECT_EQ(wheel->textReward->text, Language(rows[0].prize));
}

// Too few diamonds offer a video instead and spin nothing; the video button
// spins three times per window, then does nothing; without a video nothing
// spins and the no-advert tip shows.
TEST_F(LuckyWheelScene, FailedSpinsCostNothing) {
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
    Player(4);
    LaunchOnTheBoard();
    RotateWheelPanel* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->lastTimes->text, "[3/3]");

    Tap(wheel->btn_Get);
    EXPECT_FALSE(wheel->isRotate);
    EXPECT_EQ(SaveDataCom::Instance().DiamondNum, 4);
    EXPECT_TRUE(TipDrawn(TipsType::NoDiamond)) << "the not-enough-diamonds tip";
    TipsAd* offer = Runtime().Scenes().FindObjectOfType<TipsAd>();
    ASSERT_NE(offer, nullptr) << "with its offer of a video";
    Tap(offer->closeBtn->GetNode()->Path());
    Seconds(0.5);

    if (!run.videos) {
      Tap(wheel->btn_Free);
      EXPECT_FALSE(VideoShowing());
      EXPECT_TRUE(TipDrawn(TipsType::NotLoadAD));
      Seconds(1);
      EXPECT_FALSE(wheel->isRotate);
      EXPECT_EQ(SaveDataCom::Instance().CurDayLastRotateWheelTimes, 3);
      Quit();
      continue;
    }
    DateTime firstSpin;
    for (int left = 2; left >= 0; --left) {
      SCOPED_TRACE("video spins left " + std::to_string(left));
      Tap(wheel->btn_Free);
      WatchTheVideo();
      if (left == 2) firstSpin = DateTime::Now();
      EXPECT_TRUE(wheel->isRotate);
      EXPECT_EQ(SaveDataCom::Instance().CurDayLastRotateWheelTimes, left);
      EXPECT_EQ(wheel->lastTimes->text, "[" + std::to_string(left) + "/3]");
      TurnToTheEnd(*wheel);
      Seconds(0.2);  // the prize card has grown in
      Tap(wheel->btn_GeteReward);
      Seconds(3);  // a reward popup's flight ends
      UntilAVideoIsReady();
    }
    const TimeSpan stamped = SaveDataCom::Instance().LastRotateWheelTime - firstSpin;
    EXPECT_LT(std::abs(stamped.TotalSeconds()), 1) << "the first video spin starts the window";
    Tap(wheel->btn_Free);
    EXPECT_FALSE(VideoShowing()) << "a fourth video spin does nothing";
    EXPECT_EQ(wheel->lastTimes->text, "[0/3]");
    EXPECT_TRUE(wheel->siBeginCalculateTime);
    Quit();
  }
}

// Entering the wheel gives the three video spins back on a later calendar
// day or once the hour of day has grown by eight; else the countdown runs,
// and its end gives them back too, the wheel shown or closed (a closed wheel
// stays closed).
TEST_F(LuckyWheelScene, TheVideoSpinsComeBackAfterEightHoursOrOnANewDay) {
  struct Case {
    const char* name;
    DateTime last;  // the launch is at 2025-03-01 10:00
    int spinsOnEntering;
    const char* countdown;
    bool closedAtTheEnd;
  };
  const Case cases[] = {
      {"02:30 the same day: hour 2 to 10", DateTime(2025, 3, 1, 2, 30, 30), 3, "08:00:00", false},
      {"03:00 the same day: hour 3 to 10", DateTime(2025, 3, 1, 3, 0, 30), 0, "01:00:", false},
      {"09:30 the same day", DateTime(2025, 3, 1, 9, 30, 30), 0, "07:30:", true},
      {"23:00 the day before", DateTime(2025, 2, 28, 23, 0, 0), 3, "08:00:00", false},
  };
  bool first = true;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    if (!first) Restart();
    first = false;
    Clock().SetLocalTime(kStart);
    SaveDataCom& save = Player(0);
    save.LastRotateWheelTime = DateTime::SpecifyKind(each.last, platform::DateTimeKind::Local);
    save.CurDayLastRotateWheelTimes = 0;
    LaunchOnTheBoard();
    RotateWheelPanel* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(SaveDataCom::Instance().CurDayLastRotateWheelTimes, each.spinsOnEntering);
    EXPECT_EQ(wheel->lastTimes->text, "[" + std::to_string(each.spinsOnEntering) + "/3]");
    EXPECT_EQ(wheel->lastTime->text.substr(0, std::string(each.countdown).size()), each.countdown);
    if (each.spinsOnEntering == 0) {
      EXPECT_TRUE(wheel->siBeginCalculateTime);
      if (each.closedAtTheEnd) {
        Tap(wheel->btn_Close);
        Seconds(0.5);
      }
      Clock().Advance(TimeSpan::FromHours(8));
      Seconds(0.5);
      EXPECT_EQ(SaveDataCom::Instance().CurDayLastRotateWheelTimes, 3) << "the countdown ran out";
      EXPECT_EQ(wheel->lastTimes->text, "[3/3]");
      EXPECT_EQ(OnTop<RotateWheelPanel>() == wheel, !each.closedAtTheEnd);
      EXPECT_EQ(wheel->Wheel->Parent()->Parent()->rect.localScale.x, each.closedAtTheEnd ? 0.0f : 1.0f)
          << "the card is shown exactly when the wheel is open";
    }
    Quit();
  }
}

// A run that ends mid-spin keeps what the spin cost and hands out its prize
// at the next start.
TEST_F(LuckyWheelScene, AQuitMidSpinHandsThePrizeOutAtTheNextStart) {
  Player(30);
  LaunchOnTheBoard();
  OnlySector(3);
  RotateWheelPanel* wheel = OpenWheel();
  ASSERT_NE(wheel, nullptr);
  Tap(wheel->btn_Get);
  Seconds(1);
  ASSERT_TRUE(wheel->isRotate);
  Quit();
  const SaveDataCom onDisk = SavedOnDisk();
  EXPECT_EQ(onDisk.DiamondNum, 25);
  EXPECT_EQ(onDisk.PendingWheelPrize, 3);

  Restart();
  LaunchOnTheBoard();
  EXPECT_EQ(SaveDataCom::Instance().DiamondNum, 25 + 20) << "the 20 diamonds of sector 3 arrived";
  EXPECT_FALSE(SaveDataCom::Instance().PendingWheelPrize.has_value());
  Quit();
  EXPECT_FALSE(SavedOnDisk().PendingWheelPrize.has_value()) << "paid once";
}

// A wheel table the spin cannot use fails the spin before it costs
// anything, says so on standard error, and the game goes on.
TEST_F(LuckyWheelScene, ABadWheelTableFailsOnlyTheSpin) {
  Player(30);
  LaunchOnTheBoard();
  ComposeGameController::Instance()->LuckyWheelPool.luckyWheelDatas.at(2).probability = -5;
  RotateWheelPanel* wheel = OpenWheel();
  ASSERT_NE(wheel, nullptr);
  testing::internal::CaptureStderr();
  Tap(wheel->btn_Get);
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("LuckyWheelPool: row 2"), std::string::npos) << errors;
  EXPECT_FALSE(wheel->isRotate);
  EXPECT_EQ(SaveDataCom::Instance().DiamondNum, 30);
  Tap(wheel->btn_Close);
  Seconds(0.3);
  EXPECT_EQ(OnTop<RotateWheelPanel>(), nullptr) << "the wheel still closes";
}

}  // namespace
}  // namespace game
