/*
 * Shows a pressed bubble's reward, pays it into the wallet and plays an effect. ShowPanel stores
 * the bubble in _bubble, which the later steps read. Closing pays a coin bubble at once, while
 * PlayAd only starts the video and the payment waits for the event that calls AddReward. A paid
 * bubble is destroyed and _bubble cleared, so a repeated close or callback finds nothing to pay.
 * The panel opens and closes by scaling its node.
 */
#include "board/bubble_reward.h"

#include <cmath>
#include <string>

#include "ads/ad_manager.h"
#include "board/bubble.h"
#include "core/com_event_center.h"
#include "core/game_manager.h"
#include "core/save_data_com.h"
#include "core/wallet.h"
#include "platform/runtime/node.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_event_listener.h"

namespace game {
namespace {

void SetText(const platform::Ref<platform::Text>& label, const std::string& value) {
  if (platform::Text* text = label.Get()) text->text = value;
}

// Whole amounts without a fraction; cash keeps its shortest form ("0.35").
std::string Decimal(double value) {
  char digits[32];
  // Fifteen digits hide the binary remainder; 17 would print 0.35 as 0.34999999999999998.
  std::snprintf(digits, sizeof digits, "%.15g", value);
  return digits;
}

}  // namespace

void BubbleReward::Awake() {
  GetNode()->rect.localScale = {0, 0};
  platform::SetActive(P_Coin, false);
  platform::SetActive(P_Diamond, false);
  platform::SetActive(P_Money, false);
  if (platform::Node* button = BtnClose.Get()) {
    platform::UIEventListener::Get(button)->OnMouseDown = [this](platform::Node*) { HidePanel(); };
  }
  if (platform::Node* button = BtnAd.Get()) {
    platform::UIEventListener::Get(button)->OnMouseDown = [this](platform::Node*) { PlayAd(); };
  }
}

void BubbleReward::Start() {
  ComEventCenter::AddListener<ComEventTypeEnum::BubbleADCallBack>(this, &BubbleReward::AddReward);
  listening_ = true;
}

void BubbleReward::OnDestroy() {
  // Start may not have run, in which case there is no listener to remove.
  if (listening_) ComEventCenter::RemoveListener<ComEventTypeEnum::BubbleADCallBack>(this, &BubbleReward::AddReward);
  listening_ = false;
}

void BubbleReward::ShowPanel(Bubble* bubble) {
  _bubble = bubble;
  switch (bubble->BubbleType) {
    case eBubbleType::Money:
      SetText(Title, "现金奖励");
      SetText(Reward, Decimal(bubble->RewardNum));
      SetText(RewardType, "现金");
      SetText(BtnText, "领取");
      break;
    case eBubbleType::Diamond:
      SetText(Title, "钻石奖励");
      SetText(Reward, Decimal(bubble->RewardNum));
      SetText(RewardType, "钻石");
      SetText(BtnText, "领取");
      break;
    case eBubbleType::Coin:
      SetText(Title, "金币奖励");
      SetText(Reward, GameManager::GetString(bubble->RewardNum));
      SetText(RewardType, "金币");
      SetText(BtnText, "金币翻倍");
      break;
  }
  // A shrink still under way would work against the new growth on the same node.
  platform::Tween::KillTweensOf(GetNode());
  platform::Tween::Scale(GetNode(), 1.0f, kOpenSeconds);
}

void BubbleReward::HidePanel() {
  Bubble* bubble = _bubble.Get();
  // Diamonds and cash are not paid on close; their bubble stays and can be pressed again. After a
  // coin payment _bubble is empty, so another close only shrinks the panel.
  if (bubble && bubble->BubbleType == eBubbleType::Coin) {
    AddCoin();
    return;
  }
  ShrinkTo0(kCloseSeconds);
}

void BubbleReward::AddCoin() {
  Bubble* bubble = _bubble.Get();
  if (!bubble) return;
  Wallet::AddCoinsSilently(bubble->RewardNum);
  StartCelebration(P_Coin);
  DestroyBubble();
}

void BubbleReward::PlayAd() { AdManager::Instance()->ShowVideo(kRewardId); }

void BubbleReward::AddReward() {
  Bubble* bubble = _bubble.Get();
  if (!bubble) return;
  const SaveDataCom& save = SaveDataCom::Instance();
  switch (bubble->BubbleType) {
    case eBubbleType::Money: {
      const double balance = bubble->RewardNum + static_cast<double>(save.RMB_Number);
      // Tests the balance as it would be after payment: with 19 held, 0.35 gives 19.35 and is
      // credited, while 0.5 reaches 19.5 and is not.
      if (balance >= kCashCeiling) {
        StartCelebration(P_Money);
        return;
      }
      Wallet::AddCash(bubble->RewardNum);
      StartCelebration(P_Money);
      break;
    }
    case eBubbleType::Diamond:
      // Bubbles draw whole numbers of diamonds, so the truncation drops nothing.
      Wallet::AddDiamondSilently(static_cast<int>(std::trunc(bubble->RewardNum)));
      StartCelebration(P_Diamond);
      break;
    case eBubbleType::Coin:
      Wallet::AddCoinsSilently(bubble->RewardNum * 2);
      StartCelebration(P_Coin);
      break;
  }
  DestroyBubble();
}

void BubbleReward::DestroyBubble() {
  if (Bubble* bubble = _bubble.Get()) platform::Destroy(bubble->GetNode());
  _bubble = nullptr;
}

void BubbleReward::StartCelebration(const platform::Ref<platform::Node>& effect) {
  StartSequence(kCelebration, DeleyHide(effect));
}

// The effect is taken by value because the coroutine uses it again after the wait. The 1.1 second
// effect and the 0.3 second shrink make 1.4 seconds in all.
platform::Sequence BubbleReward::DeleyHide(platform::Ref<platform::Node> effect) {
  platform::SetActive(effect, true);
  co_await platform::Wait(kCelebrationSeconds);
  platform::SetActive(effect, false);
  ShrinkTo0(kCelebrationCloseSeconds);
}

void BubbleReward::ShrinkTo0(float seconds) {
  platform::Tween::KillTweensOf(GetNode());
  platform::Tween::Scale(GetNode(), 0.0f, seconds);
}

}  // namespace game
