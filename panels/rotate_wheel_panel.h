#pragma once
// The lucky wheel popup: six sectors, a spin for diamonds or for one of the
// three video spins of a window that comes back after eight hours or on a
// new calendar day. The prize is chosen by the table's weights, the wheel
// turns four turns plus an angle inside the prize's sector, slowing down
// linearly, and the prize is paid when it stops, shown on a small prize card.
//
// A spin's prize is written into the player state the moment the spin is
// paid for and cleared when it is handed out, so a run that ends mid-spin
// hands it out at the next start (SettleWheelPrizeLeftMidSpin).

#include <array>
#include <string>
#include <vector>

#include "core/event_subscriptions.h"
#include "core/panel_base.h"
#include "core/tables/pool_records.h"
#include "panels/lucky_wheel_rules.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/sequence.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class RotateWheelPanel : public PanelBase {
 public:
  static constexpr int kVideoRewardId = 2;
  // The turning runs (angle + 1440) * 2 / 200 degrees on its first frame and
  // lowers that by a 199th of it every frame.
  static constexpr float kFullTurns = 1440;
  static constexpr float kTurnSteps = 200;
  static constexpr float kCoinPrizeSeconds = 14400;
  static constexpr int kDiamondPrize = 20;
  static constexpr float kSpeedPrizeSeconds = 150;

  platform::Ref<platform::Node> btn_Close;
  platform::Ref<platform::Node> btn_Get;
  platform::Ref<platform::Node> btn_Free;
  platform::Ref<platform::Node> btn_CloseReward;
  platform::Ref<platform::Node> btn_GeteReward;
  platform::Ref<platform::Node> Wheel;
  platform::Ref<platform::Node> RewardPanel;
  platform::Ref<platform::Text> textReward;
  std::vector<platform::Ref<platform::Image>> rewardIconList;
  platform::Ref<platform::Node> FreeTimesInfo;
  platform::Ref<platform::Text> lastTimes;
  platform::Ref<platform::Text> lastTime;

  static constexpr auto Fields() {
    return platform::FieldList(PanelBase::Fields(), platform::FieldOf("btn_Close", &RotateWheelPanel::btn_Close),
                               platform::FieldOf("btn_Get", &RotateWheelPanel::btn_Get),
                               platform::FieldOf("btn_Free", &RotateWheelPanel::btn_Free),
                               platform::FieldOf("btn_CloseReward", &RotateWheelPanel::btn_CloseReward),
                               platform::FieldOf("btn_GeteReward", &RotateWheelPanel::btn_GeteReward),
                               platform::FieldOf("Wheel", &RotateWheelPanel::Wheel),
                               platform::FieldOf("RewardPanel", &RotateWheelPanel::RewardPanel),
                               platform::FieldOf("textReward", &RotateWheelPanel::textReward),
                               platform::FieldOf("rewardIconList", &RotateWheelPanel::rewardIconList),
                               platform::FieldOf("FreeTimesInfo", &RotateWheelPanel::FreeTimesInfo),
                               platform::FieldOf("lastTimes", &RotateWheelPanel::lastTimes),
                               platform::FieldOf("lastTime", &RotateWheelPanel::lastTime));
  }

  LuckyWheelPool LuckyPool;
  std::vector<platform::Ref<platform::Text>> text_Wheel;
  int whtchReward = 0;
  int lastOpen = 0;
  int getRan = 0;
  int totalAdd = 0;
  float TotalZEuler = 0;
  bool isRotate = false;
  bool siBeginCalculateTime = false;
  std::string leftTime;
  platform::TimeSpan timeSpan;

  void Awake() override;
  void OnEnter() override;
  void Update() override;

  void Close();
  void WatchVideo();
  void Rotate(bool IsAd);
  void GetReward();
  void CloseRewardPanel();

 private:
  // Gives the video spins back when their window has passed, else runs the
  // countdown; shows the count. Entering does it, and the countdown's end
  // (without growing a closed panel in again).
  void RefreshVideoSpins();
  platform::Sequence Turning();
  void OpenRewardPanel();
  void ShowSpinCount();
  void Sparkle(bool on);

  EventSubscriptions subscriptions_;
};

// Hands out the prize of a spin that was paid for but had not stopped when
// the last run ended; nothing when there is none. Needs the board screen.
void SettleWheelPrizeLeftMidSpin();

// Pays the prize of `sector` as the wheel does when it stops (the effect
// belongs to the sector number, not to the table row).
void PayWheelPrize(int sector);

}  // namespace game
