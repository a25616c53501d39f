// The store through the whole game: opened from the main screen's side menu,
// its weapon rows follow the stage, purchases for coins, diamonds and a video
// drop their unit in a box, the privilege tab sells the two cards level by
// level, and bad table texts fail only the purchase that reads them.

#include "panels/store_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/unit_price.h"
#include "core/audio_type.h"
#include "core/game_manager.h"
#include "core/number_text.h"
#include "platform/ui/text.h"
#include "tests/scene/store_vip_game.h"

namespace game {
namespace {

class StoreTest : public StoreVipGame {
 protected:
  StorePanel& OpenStore() {
    clicked = PressMenu("btn_Shop");
    StorePanel* store = Top<StorePanel>();
    EXPECT_NE(store, nullptr) << "the store is on top";
    return *store;
  }
  bool clicked = false;
  static platform::Node* Row(StorePanel& store, int n) { return store.weaponList.at(static_cast<size_t>(n)).Get(); }
  static std::string TextOf(platform::Node* row, const std::string& path) {
    return row->Find(path)->GetComponent<platform::Text>()->text;
  }
  // What a weapon row sells for, as the player sees it.
  static std::string Mode(platform::Node* row) {
    const auto shown = [row](const char* path) { return row->Find(path)->ActiveSelf(); };
    if (!shown("BuyButton")) return shown("Unlocked") ? "locked" : "nothing";
    if (shown("BuyButton/FreeImage")) return "video";
    if (shown("BuyButton/CoinsImage")) return "coins";
    if (shown("BuyButton/DiamondImage")) return "diamonds";
    return "nothing";
  }
  void Buy(platform::Node* row) { TapOn(*row->Find("BuyButton")); }
  platform::Node* CardRow(StorePanel& store, int card, int index) {
    for (const auto& child : store.privilegeContent()->Children()) {
      platform::Node* icon = child->Find("Icon");
      const auto& picture = icon->GetComponent<platform::Image>()->sprite;
      if (child->ActiveSelf() && child->name == std::to_string(index) &&
          picture == (card == 1 ? store.Card1Sprite : store.Card2Sprite)) {
        return child.get();
      }
    }
    return nullptr;
  }
};

// Each weapon row sells by the stage's sales row: the video level, then the
// coin levels below the first coin bound, the diamond levels below the
// diamond bound, the rest locked; the list scrolls to the stage.
TEST_F(StoreTest, WeaponRowsFollowTheStageAndTheListScrollsToIt) {
  struct Case {
    const char* name;
    int stage;
    std::optional<QuickBuyData> sales;  // replaces the stage's packaged row
    float scroll;
    int coinsTo, videoLevel, diamondsTo;  // unit levels
  };
  const std::vector<Case> cases{
      {"stage 5, coins to 6, video 8, diamonds to 9", 5, QuickBuyData{5, {9}, {6}, 8}, 0, 6, 8, 9},
      {"stage 8 as packaged", 8, std::nullopt, 460, 6, 7, 8},
  };
  bool first = true;
  for (const Case& run : cases) {
    SCOPED_TRACE(run.name);
    if (!first) Restart();
    first = false;
    Player(run.stage, 1e6, 0);
    LaunchIntoGarden();
    if (run.sales) ComposeGameController::Instance()->QuickBuyPool.quickBuyPools.at(run.stage - 1) = *run.sales;
    StorePanel& store = OpenStore();
    EXPECT_TRUE(clicked) << "the store button clicks";
    EXPECT_TRUE(store.WeaponPanel->ActiveSelf());
    EXPECT_FLOAT_EQ(store.weaponContent()->rect.anchoredPosition.y, run.scroll);
    for (int level = 1; level <= 40; ++level) {
      const std::string expected = level == run.videoLevel   ? "video"
                                   : level <= run.coinsTo    ? "coins"
                                   : level <= run.diamondsTo ? "diamonds"
                                                             : "locked";
      EXPECT_EQ(Mode(Row(store, level - 1)), expected) << "level " << level;
    }
    EXPECT_EQ(TextOf(Row(store, 0), "BuyButton/CoinsImage/BuyMoneyText"), "909");
    EXPECT_EQ(TextOf(Row(store, run.diamondsTo - 1), "BuyButton/DiamondImage/BuyDiamondText"),
              GameManager::Instance()->gunPropertyDatas.at(static_cast<size_t>(run.diamondsTo - 1)).diamondPrice);
    EXPECT_EQ(TextOf(Row(store, 39), "Unlocked"), PanelManager::Instance()->GetStrLanguage("locked"));
    Tap(store.btn_Close->GetNode()->Path());
    Seconds(0.5);
    EXPECT_FALSE(OnStack(&store));
    Quit();
  }
}

// A purchase for coins or diamonds drops the unit in a box; a coin purchase
// makes the unit dearer by its coefficient, here and on the quick-buy button.
// Without the money or a free slot the player is told and nothing changes.
TEST_F(StoreTest, PurchasesForCoinsAndDiamondsAndWhatStopsThem) {
  struct Case {
    const char* name;
    int unit;  // stage 6: units 0 ... 3 for coins, 5 for diamonds
    double coins;
    int diamonds;
    bool fullBoard;
    std::optional<TipsType> offerCard;  // the video offer for what is lacking
    bool noSpaceTip;
    bool bought;
  };
  const std::vector<Case> cases{
      {"coins", 1, 1e6, 0, false, std::nullopt, false, true},
      {"diamonds", 5, 0, 500, false, std::nullopt, false, true},
      {"too few coins", 1, 3000, 0, false, TipsType::NoCoins, false, false},
      {"too few diamonds", 5, 0, 14, false, TipsType::NoDiamond, false, false},
      {"coins but a full board", 1, 1e6, 0, true, std::nullopt, true, false},
      {"diamonds but a full board", 5, 0, 500, true, std::nullopt, true, false},
  };
  bool first = true;
  for (const Case& run : cases) {
    SCOPED_TRACE(run.name);
    if (!first) Restart();
    first = false;
    VideosAvailable(false);  // no free level-up offer (it needs a video) takes the bought unit
    Player(6, run.coins, run.diamonds);
    if (run.fullBoard) FullBoard();
    LaunchIntoGarden();
    StorePanel& store = OpenStore();
    const SaveDataCom& save = SaveDataCom::Instance();
    const double price = UnitCoinPrice(run.unit);
    const double coefficient =
        ParseDouble(GameManager::Instance()->gunPropertyDatas.at(run.unit).planePriceCoefficient);
    const int diamondPrice = ParseInt32(GameManager::Instance()->gunPropertyDatas.at(run.unit).diamondPrice);
    Buy(Row(store, run.unit));
    EXPECT_EQ(OfferCard(), run.offerCard);
    EXPECT_EQ(TipDrawn(TipsType::NoSpace), run.noSpaceTip);
    const bool forCoins = run.unit < 4;
    if (!run.bought) {
      EXPECT_DOUBLE_EQ(save.CoinsNum, run.coins);
      EXPECT_EQ(save.DiamondNum, run.diamonds);
      EXPECT_DOUBLE_EQ(save.BeiList->at(run.unit), 1.0);
      EXPECT_TRUE(addedItems.empty());
      Quit();
      continue;
    }
    EXPECT_TRUE(Sounding(AudioType::StoreBuy));
    EXPECT_EQ(addedItems, (std::vector<std::pair<int, int>>{{run.unit, 1}})) << "a box of kind 1 with the unit";
    if (forCoins) {
      EXPECT_DOUBLE_EQ(save.CoinsNum, run.coins - price);
      EXPECT_DOUBLE_EQ(save.BeiList->at(run.unit), coefficient);
      EXPECT_EQ(TextOf(Row(store, run.unit), "BuyButton/CoinsImage/BuyMoneyText"),
                GameManager::GetString(price * coefficient));
      EXPECT_EQ(UI().text_BuyMoney->text, GameManager::GetString(UnitCoinPrice(save.NowRandomGun)))
          << "the quick buy offers by the new prices";
    } else {
      EXPECT_EQ(save.DiamondNum, run.diamonds - diamondPrice);
      EXPECT_EQ(UI().text_Diamond->text, std::to_string(run.diamonds - diamondPrice));
    }
    Seconds(2);
    const auto boxes = ComposeGameController::Instance()->bowsManager->GetNode()->GetComponentsInChildren<BoxScript>();
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](BoxScript* box) { return box->getid == run.unit; }))
        << "the box is on the board";
    Quit();
  }
}

// The video row asks the ad stand-in for the store's video; watched, the
// unit is queued and falls in a box. Without a video the player is told.
TEST_F(StoreTest, TheVideoRowGivesItsUnitForAWatchedVideo) {
  for (const bool videos : {true, false}) {
    SCOPED_TRACE(videos ? "a video is ready" : "no video");
    if (!videos) Restart();
    VideosAvailable(videos);
    Player(6, 1e6, 0);
    LaunchIntoGarden();
    StorePanel& store = OpenStore();
    platform::Node* row = Row(store, 4);  // level 5, the stage's video level
    ASSERT_EQ(Mode(row), "video");
    EXPECT_EQ(TextOf(row, "BuyButton/FreeImage"), PanelManager::Instance()->GetStrLanguage("FREEGET"));
    const platform::DateTime opened = SaveDataCom::Instance().LastWatchAdGiveGubTime;
    Seconds(1);
    Buy(row);
    if (videos) {
      WatchTheVideo();
      Seconds(0.2);
      EXPECT_EQ(addedItems, (std::vector<std::pair<int, int>>{{4, 1}}));
      EXPECT_TRUE(!SaveDataCom::Instance().ExtraGuns || SaveDataCom::Instance().ExtraGuns->empty())
          << "the queued unit was delivered";
      EXPECT_GT(SaveDataCom::Instance().LastWatchAdGiveGubTime, opened);
      EXPECT_EQ(Mode(row), "video") << "the offer stays";
    } else {
      EXPECT_EQ(platform::AdStandin::Current()->ShowingVideo(), nullptr);
      Frames(2);
      EXPECT_TRUE(TipDrawn(TipsType::NotLoadAD));
      Seconds(1);
      EXPECT_TRUE(addedItems.empty());
    }
    Quit();
  }
}

// The privilege tab sells each card's next level. The income card raises
// the income shown on the main screen; the discount card lowers every coin
// price and labels the weapon rows. The bought row goes to the end of the
// list and the next level is offered in its place.
TEST_F(StoreTest, TheCardsSellLevelByLevel) {
  struct Case {
    const char* name;
    int card;
    int level;  // before
    double coins;
    bool bought;
  };
  const std::vector<Case> cases{
      {"income card level 1", 1, 0, 1e9, true},
      {"discount card level 1", 2, 0, 1e9, true},
      {"the last income card level", 1, 5, 1e20, true},
      {"too few coins", 1, 0, 1e6, false},
  };
  bool first = true;
  for (const Case& run : cases) {
    SCOPED_TRACE(run.name);
    if (!first) Restart();
    first = false;
    (run.card == 1 ? Player(6, 0, 0).Card1Level : Player(6, 0, 0).Card2Level) = run.level;
    LaunchIntoGarden();
    SaveDataCom& save = SaveDataCom::Instance();
    save.CoinsNum = run.coins;  // after the garden opened: no card offer popup
    StorePanel& store = OpenStore();
    Tap(store.btn_Privilege->GetNode()->Path());
    Frames(2);
    ASSERT_TRUE(store.PrivilegePanel->ActiveSelf());
    const std::vector<CardBuffInfo>& rows = run.card == 1 ? store.buff1CardPool : store.buff2CardPool;
    platform::Node* offer = CardRow(store, run.card, run.level);
    ASSERT_NE(offer, nullptr);
    if (run.level == 0) {
      EXPECT_EQ(offer->SiblingIndex(), run.card) << "the first offers head the list";
    }
    EXPECT_EQ(TextOf(offer, "BuyButton/CoinsImage/BuyMoneyText"), rows.at(run.level).price);
    const double price = GameManager::GetDouble(rows.at(run.level).price);
    const double quickBefore = UnitCoinPrice(save.NowRandomGun);
    TapOn(*offer->Find("BuyButton"));
    if (!run.bought) {
      EXPECT_EQ(OfferCard(), TipsType::NoCoins);
      EXPECT_TRUE(Sounding(AudioType::BuyFail));
      EXPECT_EQ(save.Card1Level, 0);
      EXPECT_DOUBLE_EQ(save.CoinsNum, run.coins);
      Quit();
      continue;
    }
    EXPECT_TRUE(Sounding(AudioType::StoreBuy));
    EXPECT_DOUBLE_EQ(save.CoinsNum, run.coins - price);
    EXPECT_EQ(run.card == 1 ? save.Card1Level : save.Card2Level, run.level + 1);
    EXPECT_TRUE(offer->Find("HaveBuyText")->ActiveSelf());
    EXPECT_FALSE(offer->Find("BuyButton")->ActiveSelf());
    EXPECT_EQ(offer->SiblingIndex(), static_cast<int>(store.privilegeContent()->ChildCount()) - 1)
        << "a bought level goes to the end (no discount level is bought)";
    platform::Node* next = CardRow(store, run.card, run.level + 1);
    if (run.level + 1 == static_cast<int>(rows.size())) {
      EXPECT_EQ(next, nullptr);
      EXPECT_EQ(run.card == 1 ? store.Buff1Btn.Get() : store.Buff2Btn.Get(), nullptr) << "the card is complete";
    } else {
      ASSERT_NE(next, nullptr);
      EXPECT_TRUE(next->Find("BuyButton")->ActiveSelf()) << "the next level is offered";
      EXPECT_FALSE(next->Find("CantBuy")->ActiveSelf());
      EXPECT_EQ(next->SiblingIndex(), run.card);
    }
    if (run.card == 1) {
      const float percent = 100 * save.income + ParseFloat(rows.at(run.level).discount);
      EXPECT_EQ(UI().text_Income->text, std::to_string(static_cast<int>(percent + 0.5f)) + "%");
    } else {
      EXPECT_FLOAT_EQ(ComposeGameController::Instance()->Discount, 0.95f);
      EXPECT_LT(UnitCoinPrice(save.NowRandomGun), quickBefore);
      EXPECT_EQ(UI().text_BuyMoney->text, GameManager::GetString(UnitCoinPrice(save.NowRandomGun)));
      platform::Node* weapon = Row(store, 0);
      EXPECT_TRUE(weapon->Find("DiscountBg")->ActiveSelf());
      EXPECT_EQ(TextOf(weapon, "DiscountBg/Text"), "5%");
    }
    // The store opens again on the tab it was left on.
    Tap(store.btn_Close->GetNode()->Path());
    Seconds(0.5);
    PressMenu("btn_Shop");
    EXPECT_TRUE(store.PrivilegePanel->ActiveSelf());
    EXPECT_FALSE(store.WeaponPanel->ActiveSelf());
    Quit();
  }
}

// A malformed table text fails the purchase that reads it, on standard
// error; the rest of the store goes on working.
TEST_F(StoreTest, AMalformedPriceFailsOnlyItsOwnPurchase) {
  struct Case {
    const char* name;
    bool unitRow;  // else the income card's first row
  };
  bool first = true;
  for (const Case& run : {Case{"a unit's diamond price", true}, Case{"a card's price", false}}) {
    SCOPED_TRACE(run.name);
    if (!first) Restart();
    first = false;
    VideosAvailable(false);  // no free level-up offer closes the store after the purchase
    Player(6, 0, 500);
    LaunchIntoGarden();
    SaveDataCom& save = SaveDataCom::Instance();
    save.CoinsNum = 1e9;
    GameManager& tables = *GameManager::Instance();
    if (run.unitRow) {
      tables.gunPropertyDatas.at(5).diamondPrice = "fifteen";
    } else {
      tables.card1List.at(0).price = "34MM";
    }
    testing::internal::CaptureStderr();
    StorePanel& store = OpenStore();
    if (run.unitRow) {
      Buy(Row(store, 5));
    } else {
      Tap(store.btn_Privilege->GetNode()->Path());
      Frames(2);
      TapOn(*CardRow(store, 1, 0)->Find("BuyButton"));
    }
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find(run.unitRow ? "fifteen" : "34MM"), std::string::npos) << errors;
    EXPECT_EQ(save.DiamondNum, 500);
    EXPECT_DOUBLE_EQ(save.CoinsNum, 1e9);
    EXPECT_EQ(save.Card1Level, 0);
    // Another purchase still works.
    if (run.unitRow) {
      Buy(Row(store, 0));
      EXPECT_DOUBLE_EQ(save.CoinsNum, 1e9 - 909);
    } else {
      TapOn(*CardRow(store, 2, 0)->Find("BuyButton"));
      EXPECT_EQ(save.Card2Level, 1);
    }
    EXPECT_TRUE(OnStack(&store));
    Quit();
  }
}

}  // namespace
}  // namespace game
