#pragma once
// The new player level: its coins and diamonds, paid by the reward popup,
// doubled after a rewarded video; the early levels also open a board slot
// as soon as the panel is entered.

#include <vector>

#include "core/event_subscriptions.h"
#include "core/panel_base.h"
#include "core/tables/table_records.h"
#include "platform/runtime/field_list.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game {

class PlayerLevelPanel : public PanelBase {
 public:
  static constexpr int kVideoRewardId = 7;
  // Up to this player level a level-up opens one more board slot.
  static constexpr int kLastSlotLevel = 17;

  platform::Ref<platform::Button> btn_Get;
  platform::Ref<platform::Button> btn_Ad;
  platform::Ref<platform::Text> text_Gold;
  platform::Ref<platform::Text> text_Diamond;
  platform::Ref<platform::Node> spaceAward;
  platform::Ref<platform::Node> coinsAward;
  platform::Ref<platform::Node> diamondAward;

  static constexpr auto Fields() {
    return platform::FieldList(PanelBase::Fields(), platform::FieldOf("btn_Get", &PlayerLevelPanel::btn_Get),
                               platform::FieldOf("btn_Ad", &PlayerLevelPanel::btn_Ad),
                               platform::FieldOf("spaceAward", &PlayerLevelPanel::spaceAward),
                               platform::FieldOf("coinsAward", &PlayerLevelPanel::coinsAward),
                               platform::FieldOf("diamondAward", &PlayerLevelPanel::diamondAward));
  }

  int diamondNum = 0;
  double coins = 0;
  std::vector<PlayerLevelsInfo> PlayerLevelData;

  void Awake() override;
  void OnEnter() override;
  void OnExit() override;
  void OnPause() override {}
  void OnResume() override {}

  void SetData();
  void ClickGet();
  void ClickDouble();
  void DoubleCallBack();

 private:
  void FindLabels();
  EventSubscriptions subscriptions_;
  bool entered_ = false;
};

}  // namespace game
