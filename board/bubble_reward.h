#pragma once
// The weather screen's reward panel of a bubble: shows what the bubble pays,
// pays coins plainly on close, and pays the bubble after a rewarded video
// (coins doubled), with a short celebration before the panel shrinks away.

#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/object.h"
#include "platform/runtime/sequence.h"
#include "platform/ui/text.h"

namespace game {

class Bubble;

class BubbleReward : public platform::Component {
 public:
  static constexpr int kRewardId = 24;
  static constexpr float kOpenSeconds = 0.2f;
  static constexpr float kCloseSeconds = 0.2f;
  static constexpr double kCelebrationSeconds = 1.1;
  static constexpr float kCelebrationCloseSeconds = 0.3f;
  // Cash that would lift the balance to this is not paid.
  static constexpr double kCashCeiling = 19.5;

  platform::Ref<platform::Node> BtnClose;
  platform::Ref<platform::Node> BtnAd;
  platform::Ref<platform::Text> Title;
  platform::Ref<platform::Text> Reward;
  platform::Ref<platform::Text> RewardType;
  platform::Ref<platform::Text> BtnText;
  platform::Ref<platform::Node> P_Coin;
  platform::Ref<platform::Node> P_Diamond;
  platform::Ref<platform::Node> P_Money;

  static constexpr auto Fields() {
    return platform::FieldList(
        platform::FieldOf("BtnClose", &BubbleReward::BtnClose), platform::FieldOf("BtnAd", &BubbleReward::BtnAd),
        platform::FieldOf("Title", &BubbleReward::Title), platform::FieldOf("Reward", &BubbleReward::Reward),
        platform::FieldOf("RewardType", &BubbleReward::RewardType),
        platform::FieldOf("BtnText", &BubbleReward::BtnText), platform::FieldOf("P_Coin", &BubbleReward::P_Coin),
        platform::FieldOf("P_Diamond", &BubbleReward::P_Diamond), platform::FieldOf("P_Money", &BubbleReward::P_Money));
  }

  platform::Ref<Bubble> _bubble;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowPanel(Bubble* bubble);
  void HidePanel();
  void PlayAd();
  // Listener of BubbleADCallBack: pays the bubble shown after its video.
  void AddReward();

  bool IsCelebrating() const { return IsSequenceRunning(kCelebration); }

 private:
  static constexpr const char* kCelebration = "DeleyHide";

  void AddCoin();
  void StartCelebration(const platform::Ref<platform::Node>& effect);
  platform::Sequence DeleyHide(platform::Ref<platform::Node> effect);
  void ShrinkTo0(float seconds);
  void DestroyBubble();

  bool listening_ = false;
};

}  // namespace game
