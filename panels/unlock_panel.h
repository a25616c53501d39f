#pragma once
// The congratulation on a new highest unit level; a rewarded video pays that
// level's diamonds through the reward popup.

#include "core/event_subscriptions.h"
#include "core/panel_base.h"
#include "platform/runtime/field_list.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class UnlockPanel : public PanelBase {
 public:
  static constexpr int kVideoRewardId = 8;

  platform::Ref<platform::Button> btn_Close;
  platform::Ref<platform::Button> btn_Ad;
  platform::Ref<platform::Text> text_Name;
  platform::Ref<platform::Text> text_Level;
  platform::Ref<platform::Text> text_Diamond;
  platform::Ref<platform::Image> Icon;

  static constexpr auto Fields() {
    return platform::FieldList(
        PanelBase::Fields(), platform::FieldOf("btn_Close", &UnlockPanel::btn_Close),
        platform::FieldOf("btn_Ad", &UnlockPanel::btn_Ad), platform::FieldOf("text_Name", &UnlockPanel::text_Name),
        platform::FieldOf("text_Level", &UnlockPanel::text_Level),
        platform::FieldOf("text_Diamond", &UnlockPanel::text_Diamond), platform::FieldOf("Icon", &UnlockPanel::Icon));
  }

  int gunLevel = 0;
  int diamondNum = 0;

  void Awake() override;
  void OnEnter() override;
  void OnExit() override;

  void ShowContent();
  void ClickClose();
  void ClickAd();
  // After the video: closes and hands the diamonds to the reward popup.
  void CallBack();

 private:
  EventSubscriptions subscriptions_;
};

}  // namespace game
