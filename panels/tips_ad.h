#pragma once
// The offer card shown when the player lacks coins or diamonds: a rewarded
// video pays an hour of the board's income, or diamonds.

#include "panels/tips_type.h"
#include "platform/res/picture.h"
#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class TipsAd : public platform::Component {
 public:
  // Reward ids of the two videos.
  static constexpr int kCoinsVideo = 18;
  static constexpr int kDiamondVideo = 19;

  platform::Ref<platform::Node> ADTip;
  platform::Ref<platform::Node> TitleGold;
  platform::Ref<platform::Node> TitleDiamond;
  platform::Ref<platform::Text> Reward;
  platform::Ref<platform::Image> RewardImage;
  platform::Ref<platform::Image> RewardImage1;
  platform::Ref<platform::Button> Adbtn;
  platform::Ref<platform::Button> closeBtn;
  platform::PictureRef Coin;
  platform::PictureRef Diamond;
  platform::PictureRef CoinBox;
  platform::PictureRef DiamondBox;

  static constexpr auto Fields() {
    return platform::FieldList(
        platform::FieldOf("ADTip", &TipsAd::ADTip), platform::FieldOf("TitleGold", &TipsAd::TitleGold),
        platform::FieldOf("TitleDiamond", &TipsAd::TitleDiamond), platform::FieldOf("Reward", &TipsAd::Reward),
        platform::FieldOf("RewardImage", &TipsAd::RewardImage),
        platform::FieldOf("RewardImage1", &TipsAd::RewardImage1), platform::FieldOf("Adbtn", &TipsAd::Adbtn),
        platform::FieldOf("closeBtn", &TipsAd::closeBtn), platform::FieldOf("Coin", &TipsAd::Coin),
        platform::FieldOf("Diamond", &TipsAd::Diamond), platform::FieldOf("CoinBox", &TipsAd::CoinBox),
        platform::FieldOf("DiamondBox", &TipsAd::DiamondBox));
  }

  TipsType _tipType = TipsType::NoCoins;

  void Awake() override;

  // Fills the card for a tip; the amount is taken now and not refreshed.
  void InitTip(TipsType type);
  // The video button: asks for the video of the tip, then hides the card.
  void PlayAd();
  // The close button.
  void Close();
};

}  // namespace game
