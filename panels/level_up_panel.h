#pragma once
// The free-upgrade offer: the unit being bought on the left, a better one on
// the right. Closing places the bought unit on the reserved slot (in a gift
// box after a store purchase); a rewarded video places the better one.

#include <vector>

#include "core/event_subscriptions.h"
#include "core/panel_base.h"
#include "core/tables/table_records.h"
#include "platform/runtime/field_list.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class LevelUpPanel : public PanelBase {
 public:
  static constexpr int kVideoRewardId = 6;

  platform::Ref<platform::Button> btn_Close;
  platform::Ref<platform::Button> btn_Free;
  platform::Ref<platform::Image> LeftImage;
  platform::Ref<platform::Image> RightImage;
  platform::Ref<platform::Text> text_LeftName;
  platform::Ref<platform::Text> text_RightName;
  platform::Ref<platform::Text> text_LeftLv;
  platform::Ref<platform::Text> text_RightLv;

  static constexpr auto Fields() {
    return platform::FieldList(PanelBase::Fields(), platform::FieldOf("btn_Close", &LevelUpPanel::btn_Close),
                               platform::FieldOf("btn_Free", &LevelUpPanel::btn_Free),
                               platform::FieldOf("LeftImage", &LevelUpPanel::LeftImage),
                               platform::FieldOf("RightImage", &LevelUpPanel::RightImage),
                               platform::FieldOf("text_LeftName", &LevelUpPanel::text_LeftName),
                               platform::FieldOf("text_RightName", &LevelUpPanel::text_RightName),
                               platform::FieldOf("text_LeftLv", &LevelUpPanel::text_LeftLv),
                               platform::FieldOf("text_RightLv", &LevelUpPanel::text_RightLv));
  }

  std::vector<GunPropertyData> gunPropertyDatas;

  void Awake() override;
  void OnEnter() override;

  void SetData();
  void Close();
  void ClickAd();
  // After the video: the offered unit, placed directly.
  void CallBack();

 private:
  EventSubscriptions subscriptions_;
};

}  // namespace game
