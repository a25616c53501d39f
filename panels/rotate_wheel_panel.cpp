/*
 * Runs a spin from payment to prize card. Rotate takes a video spin or diamonds, chooses the
 * sector, stores it in PendingWheelPrize and starts Turning, which only animates towards the
 * chosen result and then calls GetReward to pay it and open the card. isRotate is set from Rotate
 * to GetReward and blocks both a second spin and closing. The video spins and their start time
 * live in SaveDataCom and are refreshed through OnEnter and Update. SettleWheelPrizeLeftMidSpin
 * pays a stored prize whose turn did not finish.
 */
#include "panels/rotate_wheel_panel.h"

#include <algorithm>
#include <string>

#include "board/compose_game_controller.h"
#include "core/com_event_center.h"
#include "core/game_manager.h"
#include "core/panel_manager.h"
#include "core/save_data_com.h"
#include "core/tables/table_lookups.h"
#include "panels/feature_panel_parts.h"
#include "panels/tips_manager.h"
#include "panels/tips_type.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/random.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphic.h"
#include "reporting/log_server_manager.h"

namespace game {
namespace {

constexpr float kSubPanelSeconds = 0.1f;
const platform::TimeSpan kWindow = platform::TimeSpan::FromHours(8);

std::string Language(const std::string& key) { return PanelManager::Instance()->GetStrLanguage(key); }

// A table the spin can use: a row per sector, no negative weight. Checked
// before anything is paid, so a bad table costs the player nothing.
void CheckSpinTable(const LuckyWheelPool& pool) {
  if (pool.luckyWheelDatas.size() < static_cast<size_t>(kWheelSectors)) {
    throw platform::ProgrammingError("LuckyWheelPool: " + std::to_string(pool.luckyWheelDatas.size()) +
                                     " rows, the wheel has " + std::to_string(kWheelSectors) + " sectors");
  }
  for (size_t i = 0; i < pool.luckyWheelDatas.size(); ++i) {
    if (pool.luckyWheelDatas[i].probability < 0) {
      throw platform::ProgrammingError("LuckyWheelPool: row " + std::to_string(i) + " has a negative probability");
    }
  }
}

}  // namespace

void RotateWheelPanel::Awake() {
  if (ComposeGameController* controller = ComposeGameController::Instance()) LuckyPool = controller->LuckyWheelPool;
  subscriptions_.Add<ComEventTypeEnum::RotateAdCallBack>(this, &RotateWheelPanel::Rotate);
  OnPressDown(btn_Close.Get(), [this] { Close(); });
  OnPressDown(btn_Get.Get(), [this] { Rotate(false); });
  OnPressDown(btn_Free.Get(), [this] { WatchVideo(); });
  OnPressDown(btn_CloseReward.Get(), [this] { CloseRewardPanel(); });
  OnPressDown(btn_GeteReward.Get(), [this] { CloseRewardPanel(); });

  platform::Node* wheel = Wheel.Get();
  if (!wheel) return;
  for (size_t i = 0; i < wheel->ChildCount(); ++i) {
    platform::Node* sector = wheel->Child(i);
    // Every child gets an entry, even without a Text, so that indexes in text_Wheel stay equal to
    // sector numbers.
    text_Wheel.emplace_back(sector->GetComponent<platform::Text>());
    // Sectors 3 and 5 keep the labels they were laid out with.
    if (i == 3 || i == 5 || i >= LuckyPool.luckyWheelDatas.size()) continue;
    const LuckyWheelData& row = LuckyPool.luckyWheelDatas[i];
    SetLabel(text_Wheel.back(), Language(row.prize));
    if (platform::Node* second = sector->Find("Text")) {
      SetLabel(platform::Ref<platform::Text>(second->GetComponent<platform::Text>()), Language(row.reward));
    }
  }
}

void RotateWheelPanel::OnEnter() {
  PanelBase::OnEnter();
  RefreshVideoSpins();
  ReportAdButtonShow("转盘", "转盘");
}

void RotateWheelPanel::RefreshVideoSpins() {
  SaveDataCom& save = SaveDataCom::Instance();
  if (HaveOverLimitTime(platform::DateTime::Now(), save.LastRotateWheelTime)) {
    siBeginCalculateTime = false;
    save.CurDayLastRotateWheelTimes = kWheelVideoSpins;
  } else {
    siBeginCalculateTime = true;
  }
  SetLabel(lastTime, "08:00:00");
  ShowSpinCount();
  if (RewardPanel.Get() && RewardPanel->ActiveSelf()) Sparkle(true);
  if (platform::Node* free = btn_Free.Get()) {
    const platform::Color tint =
        save.CurDayLastRotateWheelTimes <= 0 ? platform::Color{0.5f, 0.5f, 0.5f, 1} : platform::Color{1, 1, 1, 1};
    for (platform::Graphic* graphic : free->GetComponentsInChildren<platform::Graphic>(true)) {
      if (!dynamic_cast<platform::Text*>(graphic)) graphic->SetColor(tint);
    }
  }
}

void RotateWheelPanel::Update() {
  if (!siBeginCalculateTime) return;
  const platform::DateTime resetAt = SaveDataCom::Instance().LastRotateWheelTime + kWindow;
  const platform::DateTime now = platform::DateTime::Now();
  // More than 8 hours on, either the hour of day has grown by at least 8 or the date is later, so
  // RefreshVideoSpins finds the limit passed and stops the countdown.
  if (now > resetAt) {
    RefreshVideoSpins();
    return;
  }
  timeSpan = resetAt - now;
  leftTime = WheelCountdownText(timeSpan);
  SetLabel(lastTime, leftTime);
}

void RotateWheelPanel::ShowSpinCount() {
  SetLabel(lastTimes, "[" + std::to_string(SaveDataCom::Instance().CurDayLastRotateWheelTimes) + "/3]");
}

void RotateWheelPanel::Close() {
  // A turn in progress holds the panel open, because GetReward still has to show the prize on it.
  if (isRotate) return;
  Sparkle(false);
  PlayEffect(AudioType::Click);
  PopTopPanel();
}

void RotateWheelPanel::WatchVideo() {
  if (SaveDataCom::Instance().CurDayLastRotateWheelTimes > 0) RequestVideo(kVideoRewardId);
}

void RotateWheelPanel::Rotate(bool IsAd) {
  if (isRotate) return;
  CheckSpinTable(LuckyPool);
  SaveDataCom& save = SaveDataCom::Instance();
  if (IsAd) {
    siBeginCalculateTime = true;
    save.CurDayLastRotateWheelTimes = std::max(0, save.CurDayLastRotateWheelTimes - 1);
    const platform::DateTime now = platform::DateTime::Now();
    // Only the first video spin of a set of three starts the window: 3 becomes 2 and the time is
    // stored, while 2 becoming 1 leaves it. The reset therefore counts from that first spin.
    if (save.CurDayLastRotateWheelTimes == kWheelVideoSpins - 1 && now > save.LastRotateWheelTime) {
      save.LastRotateWheelTime = now;
    }
    ShowSpinCount();
  } else {
    if (save.DiamondNum < kWheelDiamondPrice) {
      TipsManager::Instance()->TipsAd(TipsType::NoDiamond);
      return;
    }
    if (ComposeGameController* controller = ComposeGameController::Instance())
      controller->AddDiamond(-kWheelDiamondPrice);
    if (LogServerManager* log = LogServerManager::ExistingInstance()) log->Combo_DiamondForRotateWheel();
  }
  isRotate = true;
  // The turn adds up to an absolute angle, so it has to begin at 0.
  if (platform::Node* wheel = Wheel.Get()) wheel->rect.localRotation = 0;

  // The upper bound is exclusive, hence the + 1. A lowest roll of 1 keeps a weight of 0 from
  // winning, as a running total of 0 cannot reach it.
  getRan = platform::Random::Range(1, kWheelRollMax + 1);
  totalAdd = 0;
  whtchReward = ChooseWheelSector(LuckyPool.luckyWheelDatas, getRan, whtchReward);
  // Recorded before the turn starts, so that the result can be paid even if the turn is cut off.
  save.PendingWheelPrize = whtchReward;
  const float bound = kWheelMinEuler[static_cast<size_t>(whtchReward)];
  const float angle = platform::Random::Range(bound, bound + kWheelLandingSpan);
  // First step of a turn that slows evenly to nothing. Turning adds kTurnSteps - 1 shrinking steps
  // whose sum is angle + kFullTurns: for a sum of 100 and kTurnSteps of 5, the first is 40, the
  // decrement 10, and 40 + 30 + 20 + 10 gives 100.
  TotalZEuler = (angle + kFullTurns) * 2 / kTurnSteps;
  PlayEffect(AudioType::Rotate);
  StartSequence("Turning", Turning());
}

platform::Sequence RotateWheelPanel::Turning() {
  const float decrement = TotalZEuler / (kTurnSteps - 1);
  while (true) {
    if (platform::Node* wheel = Wheel.Get()) wheel->rect.localRotation += TotalZEuler;
    TotalZEuler -= decrement;
    if (TotalZEuler <= 0) break;
    co_await platform::NextFrame();
  }
  GetReward();
}

void RotateWheelPanel::GetReward() {
  isRotate = false;
  // Hides the icon of the previous prize, so it must run before lastOpen is overwritten. A
  // negative lastOpen becomes a huge size_t and fails the test.
  if (static_cast<size_t>(lastOpen) < rewardIconList.size()) ShowElement(rewardIconList[lastOpen]->GetNode(), false);
  // Cleared before paying, so that SettleWheelPrizeLeftMidSpin cannot pay the same prize a second
  // time.
  SaveDataCom::Instance().PendingWheelPrize.reset();
  PayWheelPrize(whtchReward);
  lastOpen = whtchReward;
  PlayEffect(AudioType::Medal);
  SetLabel(textReward, Language(RowAt(LuckyPool.luckyWheelDatas, lastOpen, "LuckyWheelPool").prize));
  if (static_cast<size_t>(lastOpen) < rewardIconList.size() && rewardIconList[lastOpen]) {
    ShowElement(rewardIconList[lastOpen]->GetNode(), true);
  }
  OpenRewardPanel();
}

void RotateWheelPanel::OpenRewardPanel() {
  platform::Node* card = RewardPanel.Get();
  if (!card) return;
  PlayEffect(AudioType::Click);
  // A closing tween still running would hide the card when it ends, just after it was opened
  // again.
  platform::Tween::KillTweensOf(card);
  card->rect.localScale = {0, 0};
  card->SetActive(true);
  platform::Tween::Scale(card, 1.0f, kSubPanelSeconds).OnComplete([this] { Sparkle(true); });
}

void RotateWheelPanel::CloseRewardPanel() {
  platform::Node* card = RewardPanel.Get();
  if (!card) return;
  PlayEffect(AudioType::Click);
  Sparkle(false);
  platform::Tween::KillTweensOf(card);
  const platform::Ref<platform::Node> target(card);
  platform::Tween::Scale(card, 0.0f, kSubPanelSeconds).OnComplete([target] {
    if (target.Get()) target->SetActive(false);
  });
}

void RotateWheelPanel::Sparkle(bool on) {
  if (ComposeGameController* controller = ComposeGameController::Instance()) {
    platform::SetActive(controller->BolingbolingParticle, on);
  }
}

// Takes only a sector number and needs no panel, so that an unfinished spin can be settled without
// one. In cases 2 and 4 the saved values change even when there is no controller.
void PayWheelPrize(int sector) {
  ComposeGameController* controller = ComposeGameController::Instance();
  SaveDataCom& save = SaveDataCom::Instance();
  const double revenue = GameManager::Instance()->FreshRevenue();
  switch (sector) {
    case 0:
      if (controller) controller->AddSpeedBoost(RotateWheelPanel::kSpeedPrizeSeconds);
      break;
    case 1:
      ComEventCenter::Broadcast<ComEventTypeEnum::addRewardParPanel>(0, revenue * RotateWheelPanel::kCoinPrizeSeconds);
      break;
    case 2:
      save.NeedSendGunNum += 4;
      if (controller) controller->Add4Guns(3);
      break;
    case 3: ComEventCenter::Broadcast<ComEventTypeEnum::addRewardParPanel>(RotateWheelPanel::kDiamondPrize, 0.0); break;
    case 4:
      // Each win adds to the time, but the 9 goes into income only while the flag is unset, so a
      // second win under the same flag does not stack it.
      save.LastIncomeTime += 60;
      if (!save.isInWheelIncome) {
        save.isInWheelIncome = true;
        save.income += 9;
      }
      if (controller) controller->StartIncomeTime();
      ComEventCenter::Broadcast<ComEventTypeEnum::FreshIncome>();
      break;
    case 5:
      ComEventCenter::Broadcast<ComEventTypeEnum::addRewardParPanel>(0,
                                                                     revenue * RotateWheelPanel::kCoinPrizeSeconds * 6);
      break;
    default: throw platform::ProgrammingError("the wheel has no sector " + std::to_string(sector));
  }
}

void SettleWheelPrizeLeftMidSpin() {
  SaveDataCom& save = SaveDataCom::Instance();
  if (!save.PendingWheelPrize) return;
  const int sector = *save.PendingWheelPrize;
  // Copied out and cleared first: PayWheelPrize throws for a sector outside 0 to 5, and such a
  // value must not be met again on the next call.
  save.PendingWheelPrize.reset();
  PayWheelPrize(sector);
}

}  // namespace game
