/*
 * Ties a panel's request for a rewarded video to the event that pays for it. ShowVideo stores the
 * reward id in GameManager before the player is asked, and the dispatch reads it back when the
 * player reports the close, so one id is pending at a time.
 */
#include "ads/ad_manager.h"

#include <exception>
#include <string>

#include "ads/ad_reporting.h"
#include "ads/csj_ad_manager.h"
#include "ads/reward_id_table.h"
#include "core/com_event_center.h"
#include "core/game_manager.h"
#include "core/no_advert_tip.h"
#include "core/save_data_com.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/log.h"

namespace game {

void AdManager::Awake() {
  try {
    AdPlayer = GetNode()->AddComponent<CSJAdManager>();
  } catch (const std::exception& error) {
    AdPlayer = nullptr;
    platform::ReportFailure("AdManager: making the ad player", error.what());
  }
}

void AdManager::ShowVideo(int rvID) {
  GameManager::Instance()->WhitchAds = rvID;
  if (AdPlayer && AdPlayer->IsgetVideo(0)) {
    AdPlayer->ShowVideo(0);
    return;
  }
  if (ShowNoAdvertTip) ShowNoAdvertTip();
}

void AdManager::OnRewardedVideoReceivedRewardEvent() {
  const int rvID = GameManager::Instance()->WhitchAds;
  platform::Log::Error("当前广告的回调为：" + std::to_string(rvID));
  SaveDataCom& save = SaveDataCom::Instance();
  save.WatchAdTimes += 1;
  save.RewardAdTimes += 1;
  ComEventCenter::Broadcast<ComEventTypeEnum::FreshVIP>();
  const RewardIdRow* row = FindRewardIdRow(rvID);
  // An id without a row, such as 10, has by now raised both counters and sent FreshVIP; just its
  // own event and report are left out.
  if (!row) return;
  row->broadcast();
  if (row->report) (AdReporting().*(row->report))();
}

void AdManager::LogNoAdvertTip() {
  if (!NoAdvertTip::Show()) platform::Log::Info("tip NotLoadAD: no video is ready");
}

}  // namespace game
