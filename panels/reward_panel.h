#pragma once
// The transparent overlay that pays out a pending reward of coins and
// diamonds: the amount shows in the middle, ten icons burst around it and fly
// one after another into the counter, the amount follows and fades, and the
// balance is credited when the fade ends. Amounts still pending when the
// panel is destroyed are paid then, so a reward in flight is never lost.

#include <vector>

#include "core/panel_base.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/node.h"
#include "platform/runtime/sequence.h"
#include "platform/ui/text.h"

namespace game {

class RewardPanel : public PanelBase {
 public:
  static constexpr int kIconsPerFlight = 10;
  static constexpr float kDiamondLeadSeconds = 0.3f;
  static constexpr float kBurstDelaySeconds = 0.1f;
  static constexpr float kBurstHoldSeconds = 0.3f;
  static constexpr float kIconFlySeconds = 0.5f;
  static constexpr float kIconGapSeconds = 0.06f;
  static constexpr float kTextFlySeconds = 0.5f;
  static constexpr float kCounterBurstSeconds = 2.0f;

  // Layout references.
  platform::Ref<platform::Node> Coins;
  platform::Ref<platform::Node> Diamond;
  platform::Ref<platform::Text> count_Coin;
  platform::Ref<platform::Text> count_Diamond;
  platform::Ref<platform::Node> particle;
  platform::Ref<platform::Node> CoinEffect;
  platform::Ref<platform::Node> DiamondEffect;

  static constexpr auto Fields() {
    return platform::FieldList(PanelBase::Fields(), platform::FieldOf("Coins", &RewardPanel::Coins),
                               platform::FieldOf("Diamond", &RewardPanel::Diamond),
                               platform::FieldOf("count_Coin", &RewardPanel::count_Coin),
                               platform::FieldOf("count_Diamond", &RewardPanel::count_Diamond),
                               platform::FieldOf("particle", &RewardPanel::particle),
                               platform::FieldOf("CoinEffect", &RewardPanel::CoinEffect),
                               platform::FieldOf("DiamondEffect", &RewardPanel::DiamondEffect));
  }

  // Working values.
  std::vector<platform::Ref<platform::Node>> FlyPool_Coin;
  std::vector<platform::Ref<platform::Node>> FlyPool_Diamond;
  platform::Ref<platform::Node> countObj_Coin;
  platform::Ref<platform::Node> countObj_Diamond;
  platform::Ref<platform::Node> tempParticle_Coin;
  platform::Ref<platform::Node> tempParticle_Diamond;

  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // Neither grows in nor shrinks out: the overlay stays where it is.
  void OnEnter() override;
  void OnExit() override;

  void ShowCoinText();
  void ShowDiamondText();

 private:
  // Credits the amounts still waiting, once.
  void PayPending();
  platform::Sequence Fly();
  platform::Sequence waitToFly(bool isDiamond);
  // Bursts at the counter and credits the kind's pending count.
  void Pay(bool isDiamond);
};

}  // namespace game
