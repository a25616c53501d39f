// The card offer through the whole game: opening the garden with coins for
// the dearer of the two next card levels brings the offer popup, which offers
// the card that is not complete (or either), and buys its level.

#include "panels/store_pop_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/audio_type.h"
#include "core/game_manager.h"
#include "platform/ui/text.h"
#include "tests/scene/store_vip_game.h"

namespace game {
namespace {

class CardOfferTest : public StoreVipGame {
 protected:
  SaveDataCom& OfferPlayer(double coins, int card1, int card2) {
    SaveDataCom& save = Player(6, coins, 0);
    save.Card1Level = card1;
    save.Card2Level = card2;
    return save;
  }
  StorePopPanel* Offer() const {
    StorePopPanel* offer = Top<StorePopPanel>();
    return offer && offer->GetNode()->ActiveInHierarchy() ? offer : nullptr;
  }
};

// Prices of the first levels: income card 34M, discount card 118M; each card
// has six levels.
TEST_F(CardOfferTest, OpeningTheGardenOffersACardLevelThePlayerCanPay) {
  struct Case {
    const char* name;
    double coins;
    int card1, card2;
    bool guideDone;
    bool offered;
  };
  const std::vector<Case> cases{
      {"enough for both", 2e8, 0, 0, true, true},
      {"enough for the cheaper only", 1e8, 0, 0, true, false},
      {"the income card complete, enough for the discount card", 2e8, 6, 0, true, true},
      {"both complete", 1e30, 6, 6, true, false},
      {"merge guide unfinished", 2e8, 0, 0, false, false},
  };
  bool first = true;
  for (const Case& run : cases) {
    SCOPED_TRACE(run.name);
    if (!first) Restart();
    first = false;
    SaveDataCom& save = OfferPlayer(run.coins, run.card1, run.card2);
    save.CombineGuide = run.guideDone;
    LaunchIntoGarden();
    EXPECT_EQ(Offer() != nullptr, run.offered);
    // Back to the weather and in again: the check runs at every opening.
    if (run.offered) {
      Tap(Offer()->closeBtn->GetNode()->Path());
      Seconds(0.5);
      EXPECT_EQ(Offer(), nullptr);
      BackToWeather();
      OpenGarden();
      Seconds(0.5);
      EXPECT_NE(Offer(), nullptr);
    }
    Quit();
  }
}

// A complete card leaves the other one to offer; with both open the drawn
// card is shown. Buying takes the price, raises the card, grows the main
// screen's small confirmation bubble and closes the popup; without the coins
// the player is told and nothing is bought.
TEST_F(CardOfferTest, TheOfferShowsItsCardAndBuysItsLevel) {
  struct Case {
    const char* name;
    int card1, card2;
    bool enough;
    int expectedCard;  // 0: either
  };
  const std::vector<Case> cases{
      {"income card complete", 6, 0, true, 2},
      {"discount card complete", 0, 6, true, 1},
      {"both open", 0, 0, true, 0},
      {"not enough at the press", 6, 0, false, 2},
  };
  bool first = true;
  for (const Case& run : cases) {
    SCOPED_TRACE(run.name);
    if (!first) Restart();
    first = false;
    OfferPlayer(1e10, run.card1, run.card2);
    LaunchIntoGarden();
    StorePopPanel* offer = Offer();
    ASSERT_NE(offer, nullptr);
    const int card = offer->randomIndex == 0 ? 1 : 2;
    if (run.expectedCard) {
      EXPECT_EQ(card, run.expectedCard);
    }
    SaveDataCom& save = SaveDataCom::Instance();
    const std::vector<CardBuffInfo>& rows =
        card == 1 ? GameManager::Instance()->card1List : GameManager::Instance()->card2List;
    const CardBuffInfo& row = rows.at(card == 1 ? save.Card1Level : save.Card2Level);
    EXPECT_EQ(offer->nameText->text, PanelManager::Instance()->GetStrLanguage(row.name));
    EXPECT_EQ(offer->getBtnCoustCount->text, row.price);
    EXPECT_EQ(offer->engineerDescript->ActiveSelf(), card == 2);
    EXPECT_EQ(offer->salesManDescript->ActiveSelf(), card == 1);
    EXPECT_EQ((card == 2 ? offer->engineerAddCountText : offer->salesManAddCountText)->text, row.discount + "%");
    EXPECT_EQ(offer->personImage->sprite, card == 2 ? offer->engineerPic : offer->salesmanPic);

    if (!run.enough) save.CoinsNum = 1000;
    const double coins = save.CoinsNum;
    const int before = card == 1 ? save.Card1Level : save.Card2Level;
    Tap(offer->getBtn->GetNode()->Path());
    Frames(2);
    const int after = card == 1 ? save.Card1Level : save.Card2Level;
    if (run.enough) {
      EXPECT_TRUE(Sounding(AudioType::StoreBuy));
      EXPECT_DOUBLE_EQ(save.CoinsNum, coins - GameManager::GetDouble(row.price));
      EXPECT_EQ(after, before + 1);
      if (card == 2) {
        EXPECT_FLOAT_EQ(ComposeGameController::Instance()->Discount, 1 - std::stof(row.discount) / 100);
      }
      Seconds(0.4);
      EXPECT_FLOAT_EQ(UI().smallPopStore->rect.localScale.x, 1) << "the confirmation bubble grew";
      Tap(UI().smallPopStoreCloseBtn->Path());
      Seconds(0.4);
      EXPECT_FLOAT_EQ(UI().smallPopStore->rect.localScale.x, 0);
    } else {
      EXPECT_EQ(OfferCard(), TipsType::NoCoins);
      EXPECT_TRUE(Sounding(AudioType::BuyFail));
      EXPECT_EQ(after, before);
      EXPECT_DOUBLE_EQ(save.CoinsNum, coins);
    }
    EXPECT_FALSE(OnStack(offer)) << "the popup closes either way";
    Quit();
  }
}

}  // namespace
}  // namespace game
