#pragma once
// The small offer of the next level of one boost card, opened by the main
// screen when the player can pay for a card level.

#include <string>

#include "core/panel_base.h"
#include "platform/res/picture.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class StorePopPanel : public PanelBase {
 public:
  platform::Ref<platform::Text> nameText;
  platform::Ref<platform::Image> personImage;
  platform::PictureRef engineerPic;
  platform::PictureRef salesmanPic;
  platform::Ref<platform::Node> engineerDescript;
  platform::Ref<platform::Node> salesManDescript;
  platform::Ref<platform::Text> engineerAddCountText;
  platform::Ref<platform::Text> salesManAddCountText;
  platform::Ref<platform::Button> getBtn;
  platform::Ref<platform::Button> closeBtn;
  platform::Ref<platform::Text> getBtnCoustCount;

  static constexpr auto Fields() {
    return platform::FieldList(PanelBase::Fields(), platform::FieldOf("nameText", &StorePopPanel::nameText),
                               platform::FieldOf("personImage", &StorePopPanel::personImage),
                               platform::FieldOf("engineerPic", &StorePopPanel::engineerPic),
                               platform::FieldOf("salesmanPic", &StorePopPanel::salesmanPic),
                               platform::FieldOf("engineerDescript", &StorePopPanel::engineerDescript),
                               platform::FieldOf("salesManDescript", &StorePopPanel::salesManDescript),
                               platform::FieldOf("engineerAddCountText", &StorePopPanel::engineerAddCountText),
                               platform::FieldOf("salesManAddCountText", &StorePopPanel::salesManAddCountText),
                               platform::FieldOf("getBtn", &StorePopPanel::getBtn),
                               platform::FieldOf("closeBtn", &StorePopPanel::closeBtn),
                               platform::FieldOf("getBtnCoustCount", &StorePopPanel::getBtnCoustCount));
  }

  // The offer's price text, as the card table writes it.
  std::string costMoney;
  // 0: the income card is offered, 1: the discount card.
  int randomIndex = 0;

  void Awake() override;
  void OnEnter() override;

  void BuyItem();
  void Close();

 private:
  void Offer(int card);
};

}  // namespace game
