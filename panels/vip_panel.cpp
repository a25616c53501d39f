/*
 * Turns counted videos into VIP levels and shows the result. OnEnter and the FreshVIP event both
 * spend the saved video count through CheckElevateVIP, which changes the save at once but only
 * adds the diamonds to _DiamondGet. InitValue later empties that field into the reward popup event
 * and refills the labels from the save, so it has to run after the level check.
 */
#include "panels/vip_panel.h"

#include <string>
#include <utility>

#include "core/com_event_center.h"
#include "core/game_manager.h"
#include "core/panel_manager.h"
#include "core/save_data_com.h"
#include "panels/feature_panel_parts.h"
#include "panels/vip_texts.h"
#include "platform/runtime/sequence.h"

namespace game {

void VIPPanel::Awake() {
  if (btn_Close) OnPressDown(btn_Close->GetNode(), [this] { Close(); });
  if (btn_AD) OnPressDown(btn_AD->GetNode(), [this] { Get(); });
  subscriptions_.Add<ComEventTypeEnum::FreshVIP>(this, &VIPPanel::FreshVIP);
}

void VIPPanel::OnEnter() {
  PanelBase::OnEnter();
  _DiamondGet = 0;
  // Videos may have piled up for several levels, so climb until the count falls short. From level
  // 0 with 6 videos, 2 go to level 1 and 3 to level 2; the 1 left is below the 4 needed next.
  while (CheckElevateVIP()) {
  }
  // The panel stack draws a panel in front once its entering is over, so the
  // diamonds are announced a frame later: their reward popup flies over this
  // panel rather than behind it.
  const int earned = std::exchange(_DiamondGet, 0);
  // _DiamondGet is zero again by now, so this call fills the labels without announcing a reward.
  InitValue();
  ComEventCenter::Broadcast<ComEventTypeEnum::setRedPoint>();
  if (earned == 0) return;
  StartSequence("VIPReward", [](VIPPanel* self, int diamonds) -> platform::Sequence {
    co_await platform::NextFrame();
    self->_DiamondGet += diamonds;
    self->InitValue();
  }(this, earned));
}

bool VIPPanel::CheckElevateVIP() {
  SaveDataCom& save = SaveDataCom::Instance();
  const int level = save.VIPLevel;
  if (save.RewardAdTimes < VideosForNextVIP(level)) return false;
  // level keeps the value being left, so price and reward both refer to it: leaving level 0 costs
  // 2 videos and pays 4 diamonds. Surplus videos stay counted.
  save.RewardAdTimes -= VideosForNextVIP(level);
  save.VIPLevel = level + 1;
  save.income += GameManager::Instance()->Config.VIP_Gold;
  ComEventCenter::Broadcast<ComEventTypeEnum::FreshIncome>();
  _DiamondGet += VIPLevelDiamonds(level);
  return true;
}

void VIPPanel::FreshVIP() {
  // Climbs one level at most per event, unlike the loop in OnEnter.
  CheckElevateVIP();
  InitValue();
}

void VIPPanel::InitValue() {
  if (_DiamondGet != 0) {
    const int diamonds = _DiamondGet;
    // Cleared before the broadcast, so a listener that leads back here does not announce the same
    // diamonds twice.
    _DiamondGet = 0;
    ComEventCenter::Broadcast<ComEventTypeEnum::addRewardParPanel>(diamonds, 0.0);
  }
  const SaveDataCom& save = SaveDataCom::Instance();
  const Configuration& config = GameManager::Instance()->Config;
  const VIPTexts texts =
      DescribeVIP(save.VIPLevel, save.RewardAdTimes, config, PanelManager::Instance()->isChinese,
                  [](const std::string& key) { return PanelManager::Instance()->GetStrLanguage(key); });
  SetLabel(text_GoldRace, texts.goldRace);
  SetLabel(text_OfflineTime, texts.offlineTime);
  SetLabel(text_CurrentLv, texts.currentLevel);
  SetLabel(text_NextLv, texts.nextLevel);
  SetLabel(text_GoldRaceNext, texts.goldRaceNext);
  SetLabel(text_OfflineTimeNext, texts.offlineTimeNext);
  SetLabel(text_DiamondCount, texts.diamondCount);
  if (platform::Slider* slider = slider_Process.Get()) slider->SetValue(texts.progress);
  SetLabel(text_Process, texts.process);
  SetLabel(text_RestProcess, texts.restProcess);
}

void VIPPanel::Get() { RequestVideo(kVideoRewardId); }

void VIPPanel::Close() {
  PlayEffect(AudioType::Click);
  PopTopPanel();
}

}  // namespace game
