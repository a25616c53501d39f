#pragma once
// The seven-day sign-in: one claim per calendar day, plain (the day's
// diamonds) or for a video (five times them); the cycle moves on one day per
// claim, however many days were missed, and starts again after the seventh.
// The diamonds go through the reward popup, which closes this panel with it.

#include <vector>

#include "core/event_subscriptions.h"
#include "core/panel_base.h"
#include "core/tables/pool_records.h"
#include "platform/runtime/field_list.h"
#include "platform/ui/text.h"

namespace game {

class SignInPanel : public PanelBase {
 public:
  static constexpr int kVideoRewardId = 1;
  static constexpr int kVideoMultiple = 5;
  static constexpr int kCycleDays = 7;

  platform::Ref<platform::Node> btn_Close;
  platform::Ref<platform::Node> btn_SignIn;
  platform::Ref<platform::Node> btn_Double;
  platform::Ref<platform::Node> text_Welcome;
  platform::Ref<platform::Node> SignInPool;

  static constexpr auto Fields() {
    return platform::FieldList(PanelBase::Fields(), platform::FieldOf("btn_Close", &SignInPanel::btn_Close),
                               platform::FieldOf("btn_SignIn", &SignInPanel::btn_SignIn),
                               platform::FieldOf("btn_Double", &SignInPanel::btn_Double),
                               platform::FieldOf("text_Welcome", &SignInPanel::text_Welcome),
                               platform::FieldOf("SignInPool", &SignInPanel::SignInPool));
  }

  std::vector<platform::Ref<platform::Node>> SignInItem;
  ::game::SignInPool signinpool;
  bool CanSignIn = false;

  void Awake() override;
  void OnEnter() override;

  void ComputeTime();
  void TotalInit();
  void SignIn();
  void Double();
  // After the video: pays five times the day's diamonds.
  void CallBack();
  void Close();
  void SetItemMask(int index);

 private:
  // Diamonds of the day the next claim pays; a missing row fails the claim.
  int TodaysDiamonds() const;
  // Moves the cycle on by one day, back to the first after the last.
  static void NextDay();
  void ShowChild(int index, const char* child);

  EventSubscriptions subscriptions_;
};

}  // namespace game
