/*
 * Builds one item per child of the day list and keeps the claim controls in step with the saved
 * date of the last claim. The plain button and the video's event both read the day's diamonds,
 * store the date, mask the day, broadcast the payment and then advance SignInTimes. That counter
 * picks the table row as well as the item to mask, so whatever belongs to today's claim has to run
 * before NextDay.
 */
#include "panels/sign_in_panel.h"

#include <string>

#include "board/compose_game_controller.h"
#include "core/com_event_center.h"
#include "core/panel_manager.h"
#include "core/save_data_com.h"
#include "core/tables/table_lookups.h"
#include "panels/feature_panel_parts.h"
#include "platform/runtime/date_time.h"

namespace game {
namespace {

constexpr const char* kTable = "SignInPool";

}  // namespace

void SignInPanel::Awake() {
  if (ComposeGameController* controller = ComposeGameController::Instance()) signinpool = controller->SignInPool;
  subscriptions_.Add<ComEventTypeEnum::SignInAdCallBack>(this, &SignInPanel::CallBack);
  OnPressDown(btn_Close.Get(), [this] { Close(); });
  OnPressDown(btn_SignIn.Get(), [this] { SignIn(); });
  OnPressDown(btn_Double.Get(), [this] { Double(); });
  TotalInit();
}

// The year test covers the turn of the year: from 31 December (day 365) to 1 January, 1 > 365
// fails but the year is greater. Only the claimed state is put on screen here; OnEnter swaps the
// controls back.
void SignInPanel::ComputeTime() {
  const platform::DateTime now = platform::DateTime::Now();
  const platform::DateTime last = SaveDataCom::Instance().LastSignInDay;
  CanSignIn = now.DayOfYear() > last.DayOfYear() || now.Year() > last.Year();
  if (CanSignIn) return;
  ShowElement(text_Welcome.Get(), true);
  ShowElement(btn_SignIn.Get(), false);
  ShowElement(btn_Double.Get(), false);
}

void SignInPanel::TotalInit() {
  ComputeTime();
  platform::Node* pool = SignInPool.Get();
  if (!pool) return;
  const int times = SaveDataCom::Instance().SignInTimes;
  const std::string dayLabel = PanelManager::Instance()->GetStrLanguage("dayNum");
  for (size_t i = 0; i < pool->ChildCount(); ++i) {
    platform::Node* item = pool->Child(i);
    SignInItem.emplace_back(item);
    const int day = static_cast<int>(i);
    if (platform::Node* text = item->Find("DayText")) {
      SetLabel(platform::Ref<platform::Text>(text->GetComponent<platform::Text>()),
               FormatFirst(dayLabel, std::to_string(day + 1)));
    }
    // A day the table lacks shows no amount; only claiming it fails.
    if (platform::Node* text = item->Find("DiamondText"); text && i < signinpool.signInDatas.size()) {
      SetLabel(platform::Ref<platform::Text>(text->GetComponent<platform::Text>()),
               "x" + std::to_string(signinpool.signInDatas[i].rewarddiamond));
    }
    // With SignInTimes at 2, items 0 and 1 get the mask, item 2 shows Kuang, and later items stay
    // as they are.
    if (day == times) {
      ShowChild(day, "Kuang");
    } else if (day < times) {
      SetItemMask(day);
    }
  }
}

int SignInPanel::TodaysDiamonds() const {
  return RowAt(signinpool.signInDatas, SaveDataCom::Instance().SignInTimes, kTable).rewarddiamond;
}

void SignInPanel::NextDay() {
  SaveDataCom& save = SaveDataCom::Instance();
  save.SignInTimes += 1;
  // The seventh claim takes the counter from 6 to 7 and so back to 0, keeping it a row index from
  // 0 to 6.
  if (save.SignInTimes >= kCycleDays) save.SignInTimes = 0;
}

void SignInPanel::SignIn() {
  SaveDataCom& save = SaveDataCom::Instance();
  const platform::DateTime now = platform::DateTime::Now();
  // The second test matters when the clock was set back to an earlier year: a higher day of year
  // makes CanSignIn true although now lies before the last claim.
  if (!CanSignIn || !(now > save.LastSignInDay)) return;
  // Read before the date is stored, because a missing row fails here and must not use up the day's
  // claim.
  const int diamonds = TodaysDiamonds();
  save.LastSignInDay = now;
  SetItemMask(save.SignInTimes);
  ComEventCenter::Broadcast<ComEventTypeEnum::setRedPoint>();
  ComputeTime();
  PlayEffect(AudioType::Medal);
  ComEventCenter::Broadcast<ComEventTypeEnum::addRewardParPanel>(diamonds, 0.0);
  NextDay();
}

void SignInPanel::Double() {
  if (CanSignIn) RequestVideo(kVideoRewardId);
}

void SignInPanel::CallBack() {
  SaveDataCom& save = SaveDataCom::Instance();
  const platform::DateTime now = platform::DateTime::Now();
  if (!(now > save.LastSignInDay)) return;
  const int diamonds = TodaysDiamonds();
  // Storing the date closes the plain claim too: ComputeTime below then clears CanSignIn and hides
  // both buttons.
  save.LastSignInDay = now;
  SetItemMask(save.SignInTimes);
  ComEventCenter::Broadcast<ComEventTypeEnum::addRewardParPanel>(kVideoMultiple * diamonds, 0.0);
  NextDay();
  ComEventCenter::Broadcast<ComEventTypeEnum::setRedPoint>();
  PlayEffect(AudioType::Medal);
  ComputeTime();
}

void SignInPanel::OnEnter() {
  PanelBase::OnEnter();
  // CanSignIn may date from an earlier entry, so it is worked out again before the controls are
  // chosen.
  ComputeTime();
  if (!CanSignIn) return;
  // The note of an earlier day's claim would stand over the claim button.
  ShowElement(text_Welcome.Get(), false);
  ShowElement(btn_SignIn.Get(), true);
  ReportAdButtonShow("签到", "双倍签到");
}

void SignInPanel::Close() {
  PlayEffect(AudioType::Medal);
  PopTopPanel();
}

void SignInPanel::SetItemMask(int index) { ShowChild(index, "Mask"); }

void SignInPanel::ShowChild(int index, const char* child) {
  // TotalInit fills SignInItem only when the pool exists, so an index without an item is ignored.
  if (index < 0 || static_cast<size_t>(index) >= SignInItem.size() || !SignInItem[index]) return;
  ShowElement(SignInItem[index]->Find(child), true);
}

}  // namespace game
