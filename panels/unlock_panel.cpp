/*
 * Presents the highest unit level reached and offers its diamonds for a video. OnEnter fixes the
 * level and the amount, ShowContent displays them, and CallBack later pays that same stored
 * amount. ClickAd only requests the video and leaves the panel open until the callback event.
 */
#include "panels/unlock_panel.h"

#include <string>

#include "core/com_event_center.h"
#include "core/number_text.h"
#include "core/save_data_com.h"
#include "panels/feature_panel_parts.h"

namespace game {

void UnlockPanel::Awake() {
  if (btn_Close) OnPressDown(btn_Close->GetNode(), [this] { ClickClose(); });
  if (btn_Ad) OnPressDown(btn_Ad->GetNode(), [this] { ClickAd(); });
  subscriptions_.Add<ComEventTypeEnum::UnlockPanelAdCallBack>(this, &UnlockPanel::CallBack);
}

void UnlockPanel::OnEnter() {
  PanelBase::OnEnter();
  gunLevel = SaveDataCom::Instance().MaxGunLevel;
  // Levels count from 1 and rows from 0, so level 5 reads row 4.
  diamondNum = ParseInt32(UnitRow(gunLevel - 1).diamondReward);
  ShowContent();
  PlayEffect(AudioType::EndingCheer);
}

void UnlockPanel::OnExit() {
  PanelBase::OnExit();
  MoveCombineGuideOnFromStepOne();
}

void UnlockPanel::ShowContent() {
  const GunPropertyData& row = UnitRow(gunLevel - 1);
  SetLabel(text_Diamond, "× " + std::to_string(diamondNum));
  ShowUnitPicture(Icon, row);
  SetLabel(text_Level, "Lv." + std::to_string(gunLevel));
  SetLabel(text_Name, UnitDisplayName(row));
}

void UnlockPanel::ClickClose() {
  PlayEffect(AudioType::Click);
  PopTopPanel();
}

void UnlockPanel::ClickAd() { RequestVideo(kVideoRewardId); }

void UnlockPanel::CallBack() {
  // Closing comes first because PopTopPanel removes the top panel, which could be the reward popup
  // if the broadcast had already opened it.
  ClickClose();
  ComEventCenter::Broadcast<ComEventTypeEnum::addRewardParPanel>(diamondNum, 0.0);
}

}  // namespace game
