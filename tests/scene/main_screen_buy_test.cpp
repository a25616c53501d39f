// Quick buy, the reward popup and the switch to the weather screen.

#include <gtest/gtest.h>

#include "core/com_event_center.h"
#include "main_screen_scene_fixture.h"
#include "weather/weather_panel.h"

namespace game {
namespace {

// Holding exactly the price is the boundary case: the purchase must go through and leave 0 coins,
// so a strict "more coins than the price" check would fail here.
TEST_F(MainScreenScene, BuyingWithExactlyThePricePlacesAUnitAndRaisesTheNextPrice) {
  Save().CombineGuide = true;
  EmptyBoard();
  LoadScreen();
  const int unit = Save().NowRandomGun;
  const double price = ui->UnitPrice(unit);
  ASSERT_GT(price, 0);
  EXPECT_EQ(TextOf(ui->text_BuyMoney), GameManager::GetString(price));
  EXPECT_EQ(TextOf(ui->text_Lv), "Lv." + GameManager::Instance()->gunPropertyDatas.at(unit).id);
  Save().CoinsNum = price;
  const size_t before = UnitCount();
  Press("btn_Buy");
  EXPECT_EQ(UnitCount(), before + 1);
  EXPECT_EQ(Save().CoinsNum, 0);
  // The table keeps the coefficient as text, hence the conversion. One purchase leaves that
  // coefficient in the unit's BeiList entry, and the unit price, the label and nowBuyMoney must
  // all move by the same factor.
  const double growth = std::stod(GameManager::Instance()->gunPropertyDatas.at(unit).planePriceCoefficient);
  EXPECT_DOUBLE_EQ(Save().BeiList->at(unit), growth);
  EXPECT_DOUBLE_EQ(ui->UnitPrice(unit), price * growth);
  EXPECT_EQ(TextOf(ui->text_BuyMoney), GameManager::GetString(price * growth));
  EXPECT_DOUBLE_EQ(controller->nowBuyMoney, price * growth);
}

// Each case leaves just one obstacle to the purchase. A refused press must change neither the
// board, the coins nor the price factors.
TEST_F(MainScreenScene, NoCoinsOrNoSpaceChargesNothing) {
  struct Case {
    const char* name;
    bool fullBoard;
    double coinsShort;
  };
  for (const Case& each : {Case{"no coins", false, 1}, Case{"no space", true, -1000}}) {
    SCOPED_TRACE(each.name);
    Save().CombineGuide = true;
    EmptyBoard();
    if (each.fullBoard) {
      for (int slot = 0; slot < 20; ++slot) PutUnit(slot, 1);
    }
    LoadScreen();
    const double price = ui->UnitPrice(Save().NowRandomGun);
    // The shortfall is subtracted, so 1 leaves the player one coin under the price, while -1000
    // leaves 1000 coins over it and makes the full board the only reason to refuse.
    Save().CoinsNum = price - each.coinsShort;
    const double coins = Save().CoinsNum;
    const size_t before = UnitCount();
    // A copy of the list, not a reference, so the comparison after the press is against the old
    // factors.
    const std::vector<double> growth = *Save().BeiList;
    Press("btn_Buy");
    EXPECT_EQ(UnitCount(), before);
    EXPECT_EQ(Save().CoinsNum, coins);
    EXPECT_EQ(*Save().BeiList, growth);
  }
}

TEST_F(MainScreenScene, PressesAreIgnoredDuringAMergeAnimation) {
  Save().CombineGuide = true;
  EmptyBoard();
  LoadScreen();
  Save().CoinsNum = 1e9;
  // The same press is made twice with only this flag changed. The second one succeeding shows that
  // the flag stopped the first, not a lack of coins or space.
  GameManager::Instance()->isCanClick = false;
  Press("btn_Buy");
  EXPECT_EQ(Save().CoinsNum, 1e9);
  GameManager::Instance()->isCanClick = true;
  Press("btn_Buy");
  EXPECT_LT(Save().CoinsNum, 1e9);
}

TEST_F(MainScreenScene, ATutorialBuyTakesTheFirstFreeSlotAndAdvancesTheStep) {
  Save().CombineGuide = false;
  Save().NowStep = 1;
  EmptyBoard();
  PutUnit(0, 1);
  LoadScreen();
  Save().CoinsNum = 1e9;
  // Taken before the press, because the slot that gets the unit is no longer unoccupied
  // afterwards. Slot 0 already holds a unit, so the purchase has to look past it.
  const std::vector<DroppableSpace*> free = spaces->GetUnoccupied();
  ASSERT_FALSE(free.empty());
  const size_t before = UnitCount();
  Press("btn_Buy");
  ASSERT_EQ(UnitCount(), before + 1);
  EXPECT_TRUE(free.front()->isOccupied);
  EXPECT_EQ(Save().NowStep, 2);
}

TEST_F(MainScreenScene, AnnouncedRewardFillsThePendingAmountsAndPushesTheRewardPopup) {
  LoadScreen();
  // Capturing has to start before the broadcast, since the popup's push is recognised by the panel
  // name it writes to standard error.
  testing::internal::CaptureStderr();
  ComEventCenter::Broadcast<ComEventTypeEnum::addRewardParPanel>(7, 500.0);
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("\"RewardPanel\""), std::string::npos) << errors;
  EXPECT_EQ(controller->CoinCount, 500);
  EXPECT_EQ(controller->CoinCountStr, GameManager::GetString(500));
  EXPECT_EQ(controller->DiamondCount, 7);
  // The event carries diamonds first, then coins. The pending amounts are overwritten, not summed:
  // 500 then 20 gives 20, and 7 then 0 gives 0.
  ComEventCenter::Broadcast<ComEventTypeEnum::addRewardParPanel>(0, 20.0);
  EXPECT_EQ(controller->CoinCount, 20) << "a second announcement replaces the pending amounts";
  EXPECT_EQ(controller->DiamondCount, 0);
}

TEST_F(MainScreenScene, TheWeatherButtonHidesTheGardenAndTheWeatherScreenShowsItAgain) {
  Save().CombineGuide = true;  // the merge guide's overlay would take the press
  LoadScreen();
  // The screen's own weather panel, switched off by the fixture before it
  // could fetch the forecast.
  platform::Node* weatherNode = runtime.Scenes().FindNode("WeatherPanel");
  ASSERT_NE(weatherNode, nullptr);
  ASSERT_FALSE(weatherNode->ActiveSelf());
  WeatherPanel* weather = weatherNode->GetComponent<WeatherPanel>();
  ASSERT_NE(weather, nullptr);
  Press("SideButtons/btn_Weather");
  platform::Node* canvas = ui->GetNode();
  EXPECT_FALSE(canvas->ShownSelf());
  EXPECT_TRUE(canvas->ActiveSelf()) << "hidden, the garden keeps running";
  ASSERT_EQ(weather->GardenPanel.Get(), canvas);
  // Written straight into the save, not through the controller, so the new amount can only reach
  // the label when the garden is shown again.
  Save().CoinsNum = 4321;  // changed while the garden was hidden
  weather->OpenGarden();
  EXPECT_TRUE(canvas->ShownSelf());
  EXPECT_EQ(TextOf(ui->text_Gold), GameManager::GetString(4321)) << "showing the garden redraws its counters";
}

}  // namespace
}  // namespace game
