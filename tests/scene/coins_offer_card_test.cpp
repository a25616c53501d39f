// The not-enough-coins card, from the real start-up with the in-process ad
// stand-in: a quick buy without the coins shows the card with its pictures
// and an hour of the board's income; its video pays exactly that.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/save_data_com.h"
#include "mainscreen/compose_ui_manager.h"
#include "panels/tips_ad.h"
#include "platform/ui/text.h"
#include "support/whole_game.h"

namespace game {
namespace {

class CoinsOfferCardTest : public WholeGame {
 protected:
  // Past both guides, three level-6 units earning, no coins.
  void PlayerWithoutCoins() {
    SaveDataCom& save = SavedPastTheGuides({{9, 5}, {10, 5}, {13, 5}});
    save.MaxGunLevel = 3;
    save.CoinsNum = 0;
  }

  TipsAd* Card() { return Runtime().Scenes().FindObjectOfType<TipsAd>(true); }
  std::vector<std::string> PicturesOf(const platform::Ref<platform::Image>& image) {
    return DrawnPicturesOf(image.Get() ? image->GetNode() : nullptr);
  }
};

TEST_F(CoinsOfferCardTest, ShowsItsPicturesAndItsVideoPaysTheHourItOffers) {
  PlayerWithoutCoins();
  Launch();
  OpenGarden();
  Seconds(3);  // the stand-in's first video has loaded
  const double offered = GameManager::Instance()->FreshRevenue() * 3600;
  ASSERT_GT(offered, 0);

  Tap("Canvas/MainUI/btn_Buy");
  Frames(1);
  TipsAd* card = Card();
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(card->GetNode()->ActiveInHierarchy()) << "no coins for the unit: the card comes up";
  EXPECT_EQ(card->Reward->text, "+" + GameManager::GetString(offered));
  EXPECT_EQ(PicturesOf(card->RewardImage), std::vector<std::string>{"ComResources/Bubble/Coin"});
  EXPECT_EQ(PicturesOf(card->RewardImage1), std::vector<std::string>{"ComResources/Board/Coin"});

  const double before = SaveDataCom::Instance().CoinsNum;
  Tap("TipsManager/TipsAd/Card/Adbtn");
  EXPECT_FALSE(card->GetNode()->ActiveInHierarchy());
  Seconds(5.5);  // the placeholder's countdown
  Tap("StandinVideo/btn_Close");
  Seconds(3);  // the reward popup's flight
  EXPECT_DOUBLE_EQ(SaveDataCom::Instance().CoinsNum - before, offered) << "the card's hour, no less";
  ComposeUIManager* screen = Runtime().Scenes().FindObjectOfType<ComposeUIManager>(true);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->text_Gold->text, GameManager::GetString(SaveDataCom::Instance().CoinsNum));
  const double coins = SaveDataCom::Instance().CoinsNum;
  Quit();
  EXPECT_DOUBLE_EQ(SavedOnDisk().CoinsNum, coins);
}

}  // namespace
}  // namespace game
