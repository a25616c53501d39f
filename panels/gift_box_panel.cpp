/*
 * Holds one box's unit index, slot and box object from SetData until the offer is settled. The
 * reward event hands unit and slot to the board through AddItemNeedObj, while Close frees the
 * slot; both destroy the box and pop the panel. SetData therefore has to run before either path.
 */
#include "panels/gift_box_panel.h"

#include "board/box_script.h"
#include "board/droppable_space.h"
#include "core/com_event_center.h"
#include "core/plant_save_data.h"
#include "panels/feature_panel_parts.h"

namespace game {
namespace {

void RemoveBox(const platform::Ref<BoxScript>& box) {
  if (BoxScript* each = box.Get()) platform::Destroy(each->GetNode());
}

}  // namespace

void GiftBoxPanel::Awake() {
  subscriptions_.Add<ComEventTypeEnum::WatchADToGetBigBoxGun>(this, &GiftBoxPanel::GiveBigBoxGun);
  if (btn_Close) OnPressDown(btn_Close->GetNode(), [this] { Close(); });
  if (btn_Free) OnPressDown(btn_Free->GetNode(), [this] { ClickAd(); });
  ReportAdButtonShow("主界面", "广告箱子1把枪");
}

void GiftBoxPanel::SetData(int id, DroppableSpace* slot, BoxScript* box) {
  _getid = id;
  _targetSpace = slot;
  _Box = box;
  const GunPropertyData& row = UnitRow(id);
  SetLabel(text_LeftLv, "Lv." + row.id);
  SetLabel(text_LeftName, UnitDisplayName(row));
  ShowUnitPicture(LeftImage, row);
}

void GiftBoxPanel::ClickAd() { RequestVideo(kVideoRewardId); }

void GiftBoxPanel::GiveBigBoxGun() {
  ComEventCenter::Broadcast<ComEventTypeEnum::AddItemNeedObj>(PlantSaveData(_getid), _targetSpace.Get());
  PlayEffect(AudioType::ComboSuccess);
  // The particle call needs the box, so it comes before RemoveBox destroys its node.
  if (BoxScript* box = _Box.Get()) box->AddParticle();
  RemoveBox(_Box);
  PopTopPanel();
}

void GiftBoxPanel::Close() {
  PlayEffect(AudioType::Click);
  PopTopPanel();
  // A discarded box must release its slot, or the slot would go on counting as occupied.
  if (DroppableSpace* slot = _targetSpace.Get()) slot->isOccupied = false;
  RemoveBox(_Box);
}

}  // namespace game
