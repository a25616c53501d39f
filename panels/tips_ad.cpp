/*
 * Fills and shows one reusable offer card for either missing coins or missing diamonds. InitTip
 * remembers the tip type and sets the titles, pictures and amount; PlayAd later uses that type to
 * choose the reward id of the video. Both buttons end by hiding the card, not destroying it, so it
 * can be filled again.
 */
#include "panels/tips_ad.h"

#include "core/game_manager.h"
#include "panels/tips_hooks.h"

namespace game {
namespace {

void Show(const platform::Ref<platform::Node>& node, bool shown) {
  if (platform::Node* each = node.Get()) each->SetActive(shown);
}

void SetPicture(const platform::Ref<platform::Image>& image, const platform::PictureRef& picture) {
  if (platform::Image* each = image.Get()) each->sprite = picture;
}

}  // namespace

void TipsAd::Awake() {
  if (platform::Button* button = Adbtn.Get()) button->onClick.AddListener([this] { PlayAd(); });
  if (platform::Button* button = closeBtn.Get()) button->onClick.AddListener([this] { Close(); });
}

void TipsAd::InitTip(TipsType type) {
  _tipType = type;
  switch (type) {
    case TipsType::NoDiamond:
      Show(ADTip, true);
      Show(TitleDiamond, true);
      // The card is reused, so the other title has to be hidden explicitly or it would remain from
      // an earlier tip.
      Show(TitleGold, false);
      SetPicture(RewardImage1, Diamond);
      SetPicture(RewardImage, DiamondBox);
      if (platform::Text* text = Reward.Get()) text->SetText("+10");
      break;
    case TipsType::NoCoins:
      Show(ADTip, true);
      Show(TitleGold, true);
      Show(TitleDiamond, false);
      SetPicture(RewardImage1, Coin);
      SetPicture(RewardImage, CoinBox);
      // The game manager keeps the offer and pays it after the video.
      if (platform::Text* text = Reward.Get()) {
        text->SetText("+" + GameManager::GetString(GameManager::Instance()->OfferOneHourGold()));
      }
      break;
    // Other tip types have no offer: the card keeps its previous content, and PlayAd then hides it
    // without asking for a video.
    default: break;
  }
}

void TipsAd::PlayAd() {
  if (_tipType == TipsType::NoCoins) {
    TipsHooks::Current().showVideo(kCoinsVideo);
  } else if (_tipType == TipsType::NoDiamond) {
    TipsHooks::Current().showVideo(kDiamondVideo);
  }
  GetNode()->SetActive(false);
}

void TipsAd::Close() { GetNode()->SetActive(false); }

}  // namespace game
