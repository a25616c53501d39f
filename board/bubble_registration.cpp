#include "board/bubble_registration.h"

#include "board/bubble.h"
#include "board/bubble_manager.h"
#include "board/bubble_reward.h"
#include "platform/res/component_registry.h"

namespace game {

void RegisterBubbleComponents(platform::ComponentRegistry& registry) {
  registry.Register<Bubble>("Bubble")
      .Field("TextValue", &Bubble::TextValue)
      .Field("Icon", &Bubble::Icon)
      .Field("Btn", &Bubble::Btn);
  registry.Register<BubbleManager>("BubbleManager")
      .Field("BubbleIconCoin", &BubbleManager::BubbleIconCoin)
      .Field("BubbleIconDiamond", &BubbleManager::BubbleIconDiamond)
      .Field("BubbleIconMoney", &BubbleManager::BubbleIconMoney)
      .Field("Templete", &BubbleManager::Templete)
      .Field("BubbleRewardPanel", &BubbleManager::BubbleRewardPanel)
      .Field("Points", &BubbleManager::Points);
  registry.Register<BubbleReward>("BubbleReward")
      .Field("BtnClose", &BubbleReward::BtnClose)
      .Field("BtnAd", &BubbleReward::BtnAd)
      .Field("Title", &BubbleReward::Title)
      .Field("Reward", &BubbleReward::Reward)
      .Field("RewardType", &BubbleReward::RewardType)
      .Field("BtnText", &BubbleReward::BtnText)
      .Field("P_Coin", &BubbleReward::P_Coin)
      .Field("P_Diamond", &BubbleReward::P_Diamond)
      .Field("P_Money", &BubbleReward::P_Money);
}

}  // namespace game
