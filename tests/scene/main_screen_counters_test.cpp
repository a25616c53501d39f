// The main screen's counters, labels, red dots and side menu.

#include "core/com_event_center.h"
#include "main_screen_scene_fixture.h"

namespace game {
namespace {

TEST_F(MainScreenScene, CountersFollowCoinsDiamondsAndExperience) {
  Save().CoinsNum = 10;
  Save().DiamondNum = 3;
  Save().PlayerLevel = 2;
  LoadScreen();
  EXPECT_EQ(TextOf(ui->text_Gold), GameManager::GetString(10));
  EXPECT_EQ(TextOf(ui->text_Diamond), "3");
  EXPECT_EQ(TextOf(ui->text_Level), "2");
  const platform::Vec2 levelAt = ui->text_Level->GetNode()->WorldPosition();
  EXPECT_EQ(BoardServices::ExpTarget().x, levelAt.x) << "experience particles fly to the level text";
  EXPECT_EQ(BoardServices::ExpTarget().y, levelAt.y);

  // 10 + 1234567 = 1234577. The check against the text for 10 guards against a formatter that
  // would give both amounts the same text.
  controller->AddCoins(1234567);
  EXPECT_EQ(TextOf(ui->text_Gold), GameManager::GetString(1234577));
  EXPECT_NE(TextOf(ui->text_Gold), GameManager::GetString(10));
  controller->AddDiamond(5);
  EXPECT_EQ(TextOf(ui->text_Diamond), "8");

  const int needed = controller->NowMaxExp;
  ASSERT_GT(needed, 1);
  // Integer division drops the half of an odd requirement, so the expected slider value repeats
  // it: for 5 needed, 2 / 5 = 0.4.
  controller->AddExp(needed / 2);
  EXPECT_FLOAT_EQ(ui->LevelSlider->Value(), static_cast<float>(needed / 2) / static_cast<float>(needed));
  Save().RMB_Number = 100;
  // Half the requirement is already there, so a whole one on top is sure to pass it and take the
  // player from level 2 to 3.
  controller->AddExp(needed);
  EXPECT_EQ(TextOf(ui->text_Level), "3");
}

TEST_F(MainScreenScene, TheWheelUnlocksAtLevelFive) {
  Save().PlayerLevel = 4;
  LoadScreen();
  EXPECT_FALSE(ui->btn_RotateWheel->ActiveSelf());
  EXPECT_TRUE(ui->RotateWheel_Gray->ActiveSelf());
  EXPECT_FALSE(ui->btn_Gift->ActiveSelf());
  Save().PlayerLevel = 5;
  // Changing the level in the save redraws nothing by itself; this event makes the screen look at
  // it again. Level 4 is still locked and 5 is open, so the limit is inclusive.
  ComEventCenter::Broadcast<ComEventTypeEnum::FreshExp>(0.0f, true);
  EXPECT_TRUE(ui->btn_RotateWheel->ActiveSelf());
  EXPECT_FALSE(ui->RotateWheel_Gray->ActiveSelf());
  EXPECT_TRUE(ui->btn_Gift->ActiveSelf());
  EXPECT_EQ(TextOf(ui->text_Level), "5");
}

// Labels are compared exactly: the one without a boost has the letter x, the one after a boost has
// run out the multiplication sign. An infinite boost hides the seconds left. For the running case,
// 125.9 less the first second is 124.9, shown as 2 minutes and 4 whole seconds.
TEST_F(MainScreenScene, SpeedButtonLabels) {
  struct Case {
    const char* name;
    float secondsLeft;
    bool infinite;
    double wait;
    const char* label;
  };
  const Case cases[] = {
      {"no boost", 0, false, 0.1, "x2"},
      {"infinite", 10, true, 0.1, "Infinite"},
      {"running", 125.9f, false, 0.1, "02:04"},  // the board takes the first second at once
      {"ran out", 2, false, 3, "×2"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Save().LastSpeedTime = each.secondsLeft;
    Save().IsSpeedTimeInfinite = each.infinite;
    LoadScreen();
    Seconds(each.wait);
    EXPECT_EQ(TextOf(ui->text_SpeedButton), each.label);
  }
}

TEST_F(MainScreenScene, StoreDotFromLevelSevenPulsesOnce) {
  Save().MaxGunLevel = 6;
  LoadScreen();
  EXPECT_FALSE(ui->Store_RedPoint->ActiveSelf());
  EXPECT_FALSE(ui->StoreDotPulsing());
  Save().MaxGunLevel = 7;
  ComEventCenter::Broadcast<ComEventTypeEnum::setRedPoint>();
  EXPECT_TRUE(ui->Store_RedPoint->ActiveSelf());
  EXPECT_TRUE(ui->StoreDotPulsing());
  Seconds(0.1);
  EXPECT_GT(ui->Store_RedPoint->rect.localScale.x, 1.02f);
  // Sent in the middle of the first pulse on purpose: 0.1 s before it and 0.1 s after it add up to
  // the 0.2 s of the peak, provided the pulse was not started anew.
  ComEventCenter::Broadcast<ComEventTypeEnum::setRedPoint>();
  Seconds(0.1);
  // One pulse reaches its peak of 1.1 at 0.2 s; a restarted one would be halfway.
  EXPECT_NEAR(ui->Store_RedPoint->rect.localScale.x, 1.1f, 0.01f);
}

TEST_F(MainScreenScene, SignInDotAfterADayChange) {
  Save().LastSignInDay = platform::DateTime(2024, 4, 28, 9, 0, 0);
  LoadScreen();
  EXPECT_TRUE(ui->redPointCheckIn->ActiveSelf());
  Save().LastSignInDay = platform::DateTime::Now();
  // The dot is worked out again on this event, not when the save changes.
  ComEventCenter::Broadcast<ComEventTypeEnum::setRedPoint>();
  EXPECT_FALSE(ui->redPointCheckIn->ActiveSelf());
}

// Two flags with different meanings: isOpen is the state asked for and flips at once, while
// MenuIsOpen is true only as long as the menu slides, in either direction. Presses during the
// slide are dropped.
TEST_F(MainScreenScene, SideMenuClosedMovingOpen) {
  Save().CombineGuide = true;
  LoadScreen();
  // Read before the first press, as the reference for both the opened and the closed position.
  const float closedX = ui->btn_Menu->LocalPosition().x;
  Press("SideMenu/btn_Menu");
  EXPECT_TRUE(ui->isOpen);
  EXPECT_TRUE(ui->MenuIsOpen);
  EXPECT_TRUE(ui->btn_MenuClose->ActiveSelf());
  Press("SideMenu/btn_Menu");  // while moving: the close is ignored
  EXPECT_TRUE(ui->isOpen);
  Seconds(0.3);
  EXPECT_FALSE(ui->MenuIsOpen);
  EXPECT_NEAR(ui->btn_Menu->LocalPosition().x, closedX + ComposeUIManager::kMenuSlide, 0.01);
  ui->CloseMenu();
  EXPECT_FALSE(ui->isOpen);
  EXPECT_TRUE(ui->MenuIsOpen);
  Seconds(0.3);
  EXPECT_FALSE(ui->MenuIsOpen);
  EXPECT_FALSE(ui->btn_MenuClose->ActiveSelf());
  EXPECT_NEAR(ui->btn_Menu->LocalPosition().x, closedX, 0.01);
}

TEST_F(MainScreenScene, TheMenuStaysShutDuringTheTutorial) {
  Save().CombineGuide = false;
  LoadScreen();
  // Called directly because the guide's overlay would take a press, which would leave the method's
  // own refusal untested.
  ui->ClickMenu();
  EXPECT_FALSE(ui->isOpen);
  EXPECT_FALSE(ui->MenuIsOpen);
}

TEST_F(MainScreenScene, CashIsAddedBelowTheLimitAndRedrawnLater) {
  Save().RMB_Number = 19.49f;
  LoadScreen();
  EXPECT_EQ(TextOf(ui->text_Money), "￥19.49");
  // The event carries no amount, so AddNum must be set before it. 19.49 + 0.02 = 19.51 is refused
  // as a whole, not cut down to the limit, whereas 19.4 + 0.05 = 19.45 is accepted.
  GameManager::Instance()->AddNum = 0.02f;
  ComEventCenter::Broadcast<ComEventTypeEnum::AddRmb>();
  EXPECT_FLOAT_EQ(Save().RMB_Number, 19.49f);
  Save().RMB_Number = 19.4f;
  GameManager::Instance()->AddNum = 0.05f;
  ComEventCenter::Broadcast<ComEventTypeEnum::AddRmb>();
  EXPECT_FLOAT_EQ(Save().RMB_Number, 19.45f);
  // The save changes at once but the label lags: after 1 s it still shows the old amount, and by
  // 1.5 s the new one.
  Seconds(1.0);
  EXPECT_EQ(TextOf(ui->text_Money), "￥19.49");
  Seconds(0.5);
  EXPECT_EQ(TextOf(ui->text_Money), "￥19.45");
}

}  // namespace
}  // namespace game
