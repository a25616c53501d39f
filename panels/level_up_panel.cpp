/*
 * Compares two units side by side and ends in one of two ways. ComposeGameController holds the
 * shared state, the two unit ids and the reserved slot, which must be set before OnEnter reads
 * them. Awake wires the buttons and the FreeUpdateAdCallBack event, OnEnter fills both sides, and
 * then either Close or CallBack places a unit and pops the panel.
 */
#include "panels/level_up_panel.h"

#include "board/bows_manager.h"
#include "board/compose_game_controller.h"
#include "board/droppable_space.h"
#include "core/com_event_center.h"
#include "core/game_manager.h"
#include "core/tables/table_lookups.h"
#include "panels/feature_panel_parts.h"

namespace game {
namespace {

void ShowSide(const GunPropertyData& row, const platform::Ref<platform::Text>& level,
              const platform::Ref<platform::Text>& name, const platform::Ref<platform::Image>& image) {
  SetLabel(level, "Lv." + row.id);
  SetLabel(name, UnitDisplayName(row));
  ShowUnitPicture(image, row);
}

}  // namespace

void LevelUpPanel::Awake() {
  subscriptions_.Add<ComEventTypeEnum::FreeUpdateAdCallBack>(this, &LevelUpPanel::CallBack);
  if (btn_Close) OnPressDown(btn_Close->GetNode(), [this] { Close(); });
  if (btn_Free) OnPressDown(btn_Free->GetNode(), [this] { ClickAd(); });
  ReportAdButtonShow("主界面", "免费升级一把枪");
}

void LevelUpPanel::OnEnter() {
  PanelBase::OnEnter();
  SetData();
}

void LevelUpPanel::SetData() {
  // The table is copied on the first fill and kept, while the two ids are read afresh on each
  // entry.
  if (gunPropertyDatas.empty()) gunPropertyDatas = GameManager::Instance()->gunPropertyDatas;
  ComposeGameController* controller = ComposeGameController::Instance();
  if (!controller) return;
  ShowSide(RowAt(gunPropertyDatas, controller->LeftId, "Data/GunsProperty"), text_LeftLv, text_LeftName, LeftImage);
  ShowSide(RowAt(gunPropertyDatas, controller->RightId, "Data/GunsProperty"), text_RightLv, text_RightName, RightImage);
}

void LevelUpPanel::Close() {
  if (ComposeGameController* controller = ComposeGameController::Instance()) {
    // Declining the offer must still hand over the bought unit, so both branches pass LeftId; only
    // the route differs.
    if (controller->isStoreBuy) {
      ComEventCenter::Broadcast<ComEventTypeEnum::AddItemWithBox>(controller->LeftId, controller->occuedSpace.Get(), 1);
    } else if (BowsManager* bows = controller->bowsManager.Get()) {
      bows->AddBow(controller->LeftId, controller->occuedSpace.Get(), true);
    }
  }
  PlayEffect(AudioType::Click);
  PopTopPanel();
}

void LevelUpPanel::ClickAd() { RequestVideo(kVideoRewardId); }

void LevelUpPanel::CallBack() {
  if (ComposeGameController* controller = ComposeGameController::Instance()) {
    if (BowsManager* bows = controller->bowsManager.Get()) {
      bows->AddBow(controller->RightId, controller->occuedSpace.Get(), true);
    }
    // Clears the slot reference after AddBow has used it; clearing it first would pass null.
    controller->occuedSpace = nullptr;
  }
  PopTopPanel();
}

}  // namespace game
