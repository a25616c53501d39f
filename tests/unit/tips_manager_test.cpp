// Floating tips and the offer card, with the packaged templates and virtual
// time: the animation of one tip, two tips at once, unknown kinds, and the
// card's two variants with their video buttons.

#include "panels/tips_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/game_manager.h"
#include "core/save_data_com.h"
#include "panels/tips_hooks.h"
#include "platform/res/picture.h"
#include "platform/runtime/node.h"
#include "platform/ui/text.h"
#include "support/panel_test_support.h"

namespace game {
namespace {

constexpr double kFrame = 0.1;

class TipsTest : public ::testing::Test {
 protected:
  TipsTest() {
    TipsHooks& hooks = TipsHooks::Current();
    hooks.playErrorSound = [this] { ++errorSounds; };
    hooks.showVideo = [this](int rvID) { videos.push_back(rvID); };
    tips = TipsManager::Instance();
  }

  // The floating copies, oldest first (the hidden template is not one).
  std::vector<TipsItem*> Floating() const {
    std::vector<TipsItem*> found;
    for (const auto& child : tips->GetNode()->Children()) {
      auto* each = child->GetComponent<TipsItem>();
      if (each && child->ActiveSelf()) found.push_back(each);
    }
    return found;
  }
  static platform::Text& TextOf(TipsItem* tip) { return *tip->tipsText; }
  static float ScaleOf(TipsItem* tip) { return tip->GetNode()->rect.localScale.x; }
  static float HeightOf(TipsItem* tip) { return tip->GetNode()->rect.anchoredPosition.y; }

  testing::GameStart game;
  TipsManager* tips = nullptr;
  int errorSounds = 0;
  std::vector<int> videos;
};

TEST_F(TipsTest, ATipPopsHoldsThenFadesWhileRisingAndGoes) {
  tips->TipsString(TipsType::NoCoins);
  ASSERT_EQ(Floating().size(), 1u);
  TipsItem* tip = Floating()[0];
  EXPECT_EQ(TextOf(tip).text, "金币不足");
  EXPECT_EQ(ScaleOf(tip), 0.0f);
  EXPECT_EQ(errorSounds, 1);
  const platform::Color outline = TextOf(tip).outline_color;

  game.Step(3, kFrame);  // 0.3 s: popped up
  EXPECT_FLOAT_EQ(ScaleOf(tip), 1.0f);
  game.Step(5, kFrame);  // 0.8 s: held, still in the middle
  EXPECT_FLOAT_EQ(ScaleOf(tip), 1.0f);
  EXPECT_EQ(HeightOf(tip), 0.0f);
  EXPECT_EQ(TextOf(tip).color.a, 1.0f);

  game.Step(2, kFrame);  // 1.0 s: fading and rising
  EXPECT_GT(TextOf(tip).color.a, 0.0f);
  EXPECT_LT(TextOf(tip).color.a, 1.0f);
  EXPECT_GT(HeightOf(tip), 0.0f);

  game.Step(3, kFrame);  // 1.3 s: faded out, still rising
  EXPECT_EQ(TextOf(tip).color.a, 0.0f);
  EXPECT_EQ(TextOf(tip).outline_color.a, 0.0f);
  EXPECT_EQ(TextOf(tip).color.r, 1.0f);
  EXPECT_EQ(TextOf(tip).outline_color.g, outline.g);
  EXPECT_LT(HeightOf(tip), platform::kReferenceHeight / 2);

  game.Step(9, kFrame);  // 2.2 s: nearly at the top
  ASSERT_EQ(Floating().size(), 1u);
  EXPECT_GT(HeightOf(tip), platform::kReferenceHeight / 2 * 0.9f);
  game.Step(1, kFrame);  // 2.3 s: the rise ends and the tip removes itself
  EXPECT_TRUE(Floating().empty());
}

TEST_F(TipsTest, TwoTipsInARowAnimateIndependently) {
  tips->TipsString(TipsType::NoCoins);
  game.Step(5, kFrame);
  tips->TipsString(TipsType::NoSpace);
  std::vector<TipsItem*> floating = Floating();
  ASSERT_EQ(floating.size(), 2u);
  TipsItem* first = floating[0];
  TipsItem* second = floating[1];
  EXPECT_EQ(TextOf(second).text, "没有空位了，先合成武器吧");
  EXPECT_FLOAT_EQ(ScaleOf(first), 1.0f);
  EXPECT_EQ(ScaleOf(second), 0.0f);
  EXPECT_EQ(errorSounds, 2);

  game.Step(8, kFrame);  // first at 1.3 s, second at 0.8 s
  EXPECT_EQ(TextOf(first).color.a, 0.0f);
  EXPECT_GT(HeightOf(first), 0.0f);
  EXPECT_EQ(TextOf(second).color.a, 1.0f);
  EXPECT_EQ(HeightOf(second), 0.0f);

  game.Step(10, kFrame);  // first gone at 2.3 s, second at 1.8 s
  ASSERT_EQ(Floating().size(), 1u);
  EXPECT_EQ(Floating()[0], second);
  EXPECT_GT(HeightOf(second), 0.0f);
  game.Step(5, kFrame);
  EXPECT_TRUE(Floating().empty());
}

// The packaged card has a real picture for each of its four pictures.
TEST_F(TipsTest, ThePackagedCardNamesItsPictures) {
  const TipsAd* card = tips->GetNode()->GetComponentInChildren<TipsAd>(true);
  ASSERT_NE(card, nullptr);
  const std::vector<std::pair<const char*, platform::PictureRef>> pictures = {
      {"Coin", card->Coin}, {"Diamond", card->Diamond}, {"CoinBox", card->CoinBox}, {"DiamondBox", card->DiamondBox}};
  for (const auto& [name, picture] : pictures) {
    ASSERT_TRUE(picture) << name;
    EXPECT_GT(picture->width, 0) << name;
  }
  EXPECT_NE(card->Coin->path, card->CoinBox->path) << "the amount's icon and the big picture differ";
  EXPECT_NE(card->Diamond->path, card->DiamondBox->path);
}

TEST_F(TipsTest, AKindOutsideTheKnownOnesFloatsAnEmptyTextWithTheErrorSound) {
  tips->TipsString(static_cast<TipsType>(7));
  ASSERT_EQ(Floating().size(), 1u);
  EXPECT_EQ(TextOf(Floating()[0]).text, "");
  EXPECT_EQ(errorSounds, 1);
}

// ---- the offer card ----

platform::PictureRef Picture(const std::string& path) {
  return std::make_shared<const platform::Picture>(platform::Picture{path, path, 64, 64});
}

struct CardCase {
  const char* name;
  TipsType type;
  bool goldTitle;
  bool diamondTitle;
  std::optional<std::string> reward;  // nothing: an hour of the board's income
  const char* picture;                // of RewardImage1; "" for none
  const char* boxPicture;             // of RewardImage
  std::vector<int> videos;
};

class OfferCardTest : public TipsTest, public ::testing::WithParamInterface<CardCase> {
 protected:
  OfferCardTest() {
    card = tips->GetNode()->GetComponentInChildren<TipsAd>(true);
    card->Coin = Picture("Coin");
    card->Diamond = Picture("Diamond");
    card->CoinBox = Picture("CoinBox");
    card->DiamondBox = Picture("DiamondBox");
    SaveDataCom& save = SaveDataCom::Instance();
    save.PlantList = std::vector<std::optional<PlantSaveData>>(20);
    (*save.PlantList)[4] = PlantSaveData(0);  // 5 coins a second
    save.Card1Level = 0;
  }
  static std::string PictureOf(const platform::Ref<platform::Image>& image) {
    return image->sprite ? image->sprite->path : "";
  }

  TipsAd* card = nullptr;
};

TEST_P(OfferCardTest, ShowsItsVariantAndItsVideoButtonAsksForTheVideo) {
  const CardCase& expected = GetParam();
  tips->TipsAd(expected.type);
  ASSERT_TRUE(card->GetNode()->ActiveSelf());
  EXPECT_EQ(card->TitleGold->ActiveSelf(), expected.goldTitle);
  EXPECT_EQ(card->TitleDiamond->ActiveSelf(), expected.diamondTitle);
  EXPECT_EQ(card->Reward->text, expected.reward.value_or("+" + GameManager::GetString(5.0 * 3600)));
  EXPECT_EQ(PictureOf(card->RewardImage1), expected.picture);
  EXPECT_EQ(PictureOf(card->RewardImage), expected.boxPicture);

  card->Adbtn->onClick.Invoke();
  EXPECT_EQ(videos, expected.videos);
  EXPECT_FALSE(card->GetNode()->ActiveSelf());
  EXPECT_TRUE(Floating().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OfferCardTest,
    ::testing::Values(CardCase{"NoCoins", TipsType::NoCoins, true, false, std::nullopt, "Coin", "CoinBox", {18}},
                      CardCase{"NoDiamond", TipsType::NoDiamond, false, true, "+10", "Diamond", "DiamondBox", {19}},
                      // Other kinds leave the card as it was.
                      CardCase{"NoSpace", TipsType::NoSpace, true, false, "+10", "", "", {}}),
    [](const ::testing::TestParamInfo<CardCase>& info) { return std::string(info.param.name); });

TEST_F(OfferCardTest, TheCloseButtonHidesTheCardWithoutAVideo) {
  tips->TipsAd(TipsType::NoDiamond);
  card->closeBtn->onClick.Invoke();
  EXPECT_FALSE(card->GetNode()->ActiveSelf());
  EXPECT_TRUE(videos.empty());

  tips->TipsAd(TipsType::NoCoins);  // shown again, its buttons wired once
  card->Adbtn->onClick.Invoke();
  EXPECT_EQ(videos, std::vector<int>{18});
}

}  // namespace
}  // namespace game
