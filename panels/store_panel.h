#pragma once
// The shop popup. The weapon tab lists the 40 unit levels, each sold for
// coins, diamonds or a rewarded video, or locked, by the stage of the highest
// unit level; the privilege tab sells the income card and the discount card
// level by level. Bought units fall onto the board in gift boxes.

#include <string>
#include <vector>

#include "core/event_subscriptions.h"
#include "core/panel_base.h"
#include "core/tables/pool_records.h"
#include "core/tables/table_records.h"
#include "platform/res/picture.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/node.h"
#include "platform/ui/button.h"

namespace game {

class StorePanel : public PanelBase {
 public:
  static constexpr int kVideoRewardId = 4;
  // Height of one row of either list; the weapon list scrolls by rows.
  static constexpr float kRowPitch = 230;

  platform::Ref<platform::Button> btn_Close;
  platform::Ref<platform::Button> btn_Weapon;
  platform::Ref<platform::Button> btn_Privilege;
  platform::Ref<platform::Node> WeaponPanel;
  platform::Ref<platform::Node> PrivilegePanel;
  // Row templates; their parents are the two lists.
  platform::Ref<platform::Node> WeaponItem;
  platform::Ref<platform::Node> PrivilegeItem;
  platform::PictureRef Card1Sprite;
  platform::PictureRef Card2Sprite;
  platform::PictureRef yellowImage;
  platform::PictureRef grewImage;
  platform::PictureRef blueBtnImage;
  platform::PictureRef grewBtnImage;
  platform::PictureRef yellowBtnImage;

  static constexpr auto Fields() {
    return platform::FieldList(PanelBase::Fields(), platform::FieldOf("btn_Close", &StorePanel::btn_Close),
                               platform::FieldOf("btn_Weapon", &StorePanel::btn_Weapon),
                               platform::FieldOf("btn_Privilege", &StorePanel::btn_Privilege),
                               platform::FieldOf("WeaponPanel", &StorePanel::WeaponPanel),
                               platform::FieldOf("PrivilegePanel", &StorePanel::PrivilegePanel),
                               platform::FieldOf("WeaponItem", &StorePanel::WeaponItem),
                               platform::FieldOf("PrivilegeItem", &StorePanel::PrivilegeItem),
                               platform::FieldOf("Card1Sprite", &StorePanel::Card1Sprite),
                               platform::FieldOf("Card2Sprite", &StorePanel::Card2Sprite),
                               platform::FieldOf("yellowImage", &StorePanel::yellowImage),
                               platform::FieldOf("grewImage", &StorePanel::grewImage),
                               platform::FieldOf("blueBtnImage", &StorePanel::blueBtnImage),
                               platform::FieldOf("grewBtnImage", &StorePanel::grewBtnImage),
                               platform::FieldOf("yellowBtnImage", &StorePanel::yellowBtnImage));
  }

  std::vector<CardBuffInfo> buff1CardPool;
  std::vector<CardBuffInfo> buff2CardPool;
  std::vector<platform::Ref<platform::Node>> weaponList;
  int WhitchPanel = 1;
  platform::Ref<platform::Node> Buff1Btn;
  platform::Ref<platform::Node> Buff2Btn;
  platform::Ref<platform::Node> NeedSetto2;
  std::vector<platform::Ref<platform::Node>> NeedSetToLast1;
  std::vector<platform::Ref<platform::Node>> NeedSetToLast2;
  std::vector<platform::Ref<platform::Node>> CantBuy1;
  std::vector<platform::Ref<platform::Node>> CantBuy2;
  int adNum = 0;

  void Awake() override;
  void OnEnter() override;

  void FreshWeapon();
  void FreshBuff();
  void ChangePanel(int whitch);
  void Close();
  // The buy button of weapon row `button`'s parent was clicked.
  void btnClick(platform::Node* button);
  // After the store's video: the unit queued for a box.
  void CallBack();
  void BuyCard1(platform::Node* button);
  void BuyCard2(platform::Node* button);

  platform::Node* weaponContent() const;
  platform::Node* privilegeContent() const;

 private:
  void BuildWeaponRows();
  void BuildCardRows();
  void BuildCardRow(int card, int index);
  void SetDiscountLabel(platform::Node* row);
  void FreshWeaponRow(platform::Node* row, int n, const QuickBuyData& stage);
  void BuyCard(int card, platform::Node* button);
  void SetCanbuy(int card);
  void SetButtonPicture(platform::Node* button, const platform::PictureRef& picture);
  void SetCardButton(int card, platform::Node* button);
  void LayOutLists();

  EventSubscriptions subscriptions_;
};

}  // namespace game
