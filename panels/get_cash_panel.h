#pragma once
// The small cash offer shown in place of another reward; the amount drawn
// into GameManager.AddNum is added to the balance only after a rewarded video.

#include <string>

#include "core/event_subscriptions.h"
#include "core/panel_base.h"
#include "platform/runtime/field_list.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class GetCashPanel : public PanelBase {
 public:
  static constexpr int kVideoRewardId = 23;
  // From this player level a level-up opens no more board slots.
  static constexpr int kNoSlotLevel = 18;

  platform::Ref<platform::Text> text_CashNum;
  platform::Ref<platform::Text> text_RewardNum;
  platform::Ref<platform::Node> Space;
  platform::Ref<platform::Image> image_PlantType;
  platform::Ref<platform::Button> btn_Close;
  platform::Ref<platform::Button> btn_Ad;

  static constexpr auto Fields() {
    return platform::FieldList(PanelBase::Fields(), platform::FieldOf("text_CashNum", &GetCashPanel::text_CashNum),
                               platform::FieldOf("text_RewardNum", &GetCashPanel::text_RewardNum),
                               platform::FieldOf("Space", &GetCashPanel::Space),
                               platform::FieldOf("image_PlantType", &GetCashPanel::image_PlantType),
                               platform::FieldOf("btn_Close", &GetCashPanel::btn_Close),
                               platform::FieldOf("btn_Ad", &GetCashPanel::btn_Ad));
  }

  void Awake() override;
  void OnEnter() override;
  void OnExit() override;

  void Close();
  void Ad();
  // After the video: the main screen adds the amount.
  void CallBack();

  // "1.02元": the amount as its shortest decimal text.
  static std::string CashText(float amount);

 private:
  EventSubscriptions subscriptions_;
};

}  // namespace game
