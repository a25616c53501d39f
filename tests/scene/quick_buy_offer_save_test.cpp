// A quick buy that brings up the free level-up offer, from the real start-up:
// the coins are paid at once, so the unit they bought is in the save from
// that moment on, whether the player leaves the game with the offer open,
// declines it or takes the better unit for a video.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board/bows_manager.h"
#include "board/compose_game_controller.h"
#include "board/draggable.h"
#include "board/droppable_space.h"
#include "core/panel_manager.h"
#include "core/save_data_com.h"
#include "mainscreen/compose_ui_manager.h"
#include "panels/level_up_panel.h"
#include "platform/runtime/random.h"
#include "support/whole_game.h"

namespace game {
namespace {

// Every draw gives the same value: 0 takes the first free slot and always
// wins the offer's chance.
class SameDraws final : public platform::RandomSource {
 public:
  double NextDouble() override { return 0.0; }
};

class QuickBuyOfferSaveTest : public WholeGame {
 protected:
  static constexpr double kCoins = 1e6;
  static constexpr int kFirstUnitSlot = 9;

  // Past both guides, at a highest level whose every quick-buy unit is one
  // to three levels below the top coin level (so each can get the offer),
  // with one unit on the board and coins to spare.
  void ReturningPlayer() {
    SaveDataCom& save = SavedPastTheGuides({{kFirstUnitSlot, 0}});
    save.MaxGunLevel = 5;
    save.PlayerLevel = 5;
    save.CoinsNum = kCoins;
  }

  // Opens the garden once the stand-in's first video has loaded (the offer
  // needs one) and buys the unit on offer; the offer comes up.
  void BuyIntoTheOffer() {
    Launch();
    OpenGarden();
    Seconds(3);
    bought = SaveDataCom::Instance().NowRandomGun;
    price = MainScreen().UnitPrice(bought);
    ASSERT_GT(price, 0);
    {
      SameDraws zero;
      platform::ScopedRandomSource scoped(zero);
      Tap("Canvas/MainUI/btn_Buy");
    }
    ASSERT_NE(OpenOffer(), nullptr) << "the offer is on show";
    ASSERT_TRUE(Controller().occuedSpace);
    slot = Controller().occuedSpace->Index();
    ASSERT_EQ(Controller().LeftId, bought);
    ASSERT_GT(Controller().RightId, bought);
  }

  ComposeGameController& Controller() { return *ComposeGameController::Instance(); }
  ComposeUIManager& MainScreen() { return *Runtime().Scenes().FindObjectOfType<ComposeUIManager>(true); }
  // The offer when it is the popup on top.
  static LevelUpPanel* OpenOffer() { return dynamic_cast<LevelUpPanel*>(PanelManager::Instance()->TopPanel()); }
  // The units standing on the slot (merged ones fading out excluded).
  std::vector<int> UnitsOn(int index) {
    std::vector<int> ids;
    for (Draggable* unit : Controller().bowsManager->Units()) {
      const DroppableSpace* space = unit->currentOccupiedSpace.Get();
      if (space && space->Index() == index && !unit->isLevelUp) ids.push_back(unit->Plant.Id);
    }
    return ids;
  }
  static std::vector<std::optional<int>> Board(const SaveDataCom& save) {
    std::vector<std::optional<int>> ids;
    for (const auto& entry : *save.PlantList) ids.push_back(entry ? std::optional<int>(entry->Id) : std::nullopt);
    return ids;
  }
  std::vector<std::optional<int>> BoardWith(int unit) const {
    std::vector<std::optional<int>> ids(20);
    ids[kFirstUnitSlot] = 0;
    ids[static_cast<size_t>(slot)] = unit;
    return ids;
  }

  int bought = -1;
  double price = 0;
  int slot = -1;
};

TEST_F(QuickBuyOfferSaveTest, LeavingWithTheOfferOpenKeepsTheCoinsSpentAndTheUnitBought) {
  ReturningPlayer();
  BuyIntoTheOffer();
  const double raisedGrowth = SaveDataCom::Instance().BeiList->at(static_cast<size_t>(bought));
  EXPECT_GT(raisedGrowth, 1.0);
  Quit();

  const SaveDataCom disk = SavedOnDisk();
  EXPECT_DOUBLE_EQ(disk.CoinsNum, kCoins - price);
  EXPECT_DOUBLE_EQ(disk.BeiList->at(static_cast<size_t>(bought)), raisedGrowth);
  EXPECT_EQ(Board(disk), BoardWith(bought)) << "the unit paid for is on its slot";

  Restart();
  Launch();
  OpenGarden();
  Frames(2);
  EXPECT_EQ(UnitsOn(slot), std::vector<int>{bought}) << "and stands there at the next start";
  EXPECT_EQ(OpenOffer(), nullptr);
}

// Declining places the unit bought, the video the better one: one unit on
// the slot either way, in the game and in the save, and the coins are paid
// once.
TEST_F(QuickBuyOfferSaveTest, TheOffersOutcomeReplacesTheUnitKeptForIt) {
  struct Case {
    const char* name;
    bool watchVideo;
  };
  bool first = true;
  for (const Case& run : {Case{"declined", false}, Case{"taken for a video", true}}) {
    SCOPED_TRACE(run.name);
    if (!first) Restart();
    first = false;
    ReturningPlayer();
    BuyIntoTheOffer();
    const int better = Controller().RightId;
    LevelUpPanel* panel = OpenOffer();
    ASSERT_NE(panel, nullptr);
    if (run.watchVideo) {
      Tap(panel->btn_Free->GetNode()->Path());
      Seconds(5.5);  // the placeholder's countdown
      Tap("StandinVideo/btn_Close");
    } else {
      Tap(panel->btn_Close->GetNode()->Path());
    }
    Seconds(0.5);
    EXPECT_EQ(OpenOffer(), nullptr);
    const int placed = run.watchVideo ? better : bought;
    EXPECT_EQ(UnitsOn(slot), std::vector<int>{placed});
    EXPECT_EQ(Controller().bowsManager->Units().size(), 2u) << "nothing else was placed";
    EXPECT_EQ(Board(SaveDataCom::Instance()), BoardWith(placed));
    EXPECT_DOUBLE_EQ(SaveDataCom::Instance().CoinsNum, kCoins - price);
    Quit();
    EXPECT_EQ(Board(SavedOnDisk()), BoardWith(placed));
  }
}

}  // namespace
}  // namespace game
