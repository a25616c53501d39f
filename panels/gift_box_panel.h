#pragma once
// The advert gift box's offer: a rewarded video places the unit inside on the
// box's slot; closing throws the box and its unit away.

#include "core/event_subscriptions.h"
#include "core/panel_base.h"
#include "platform/runtime/field_list.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class BoxScript;
class DroppableSpace;

class GiftBoxPanel : public PanelBase {
 public:
  static constexpr int kVideoRewardId = 17;

  platform::Ref<platform::Button> btn_Close;
  platform::Ref<platform::Button> btn_Free;
  platform::Ref<platform::Image> LeftImage;
  platform::Ref<platform::Text> text_LeftName;
  platform::Ref<platform::Text> text_LeftLv;

  static constexpr auto Fields() {
    return platform::FieldList(PanelBase::Fields(), platform::FieldOf("btn_Close", &GiftBoxPanel::btn_Close),
                               platform::FieldOf("btn_Free", &GiftBoxPanel::btn_Free),
                               platform::FieldOf("LeftImage", &GiftBoxPanel::LeftImage),
                               platform::FieldOf("text_LeftName", &GiftBoxPanel::text_LeftName),
                               platform::FieldOf("text_LeftLv", &GiftBoxPanel::text_LeftLv));
  }

  int _getid = 0;
  platform::Ref<DroppableSpace> _targetSpace;
  platform::Ref<BoxScript> _Box;

  void Awake() override;

  // The box calls this right after opening the panel.
  void SetData(int id, DroppableSpace* slot, BoxScript* box);
  void ClickAd();
  // After the video: the unit on the box's slot.
  void GiveBigBoxGun();
  void Close();

 private:
  EventSubscriptions subscriptions_;
};

}  // namespace game
