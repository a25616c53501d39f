/*
 * Runs the cash-out panel: amount toggles choose a tip text, and both payment buttons do no more
 * than show that tip for a while. An option number indexes the tip table and the marks alike, so
 * the two must keep the same order. Update counts the tip's remaining time down and hides it.
 */
#include "panels/cash_out_panel.h"

#include <cstdio>

#include "core/save_data_com.h"
#include "panels/feature_panel_parts.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/time.h"

namespace game {

// A null text means that choosing the amount leaves the tip label as it was; 100 has null for both
// cases.
const std::array<CashOutPanel::AmountTip, 6>& CashOutPanel::AmountTips() {
  static const std::array<AmountTip, 6> tips{{
      {1, "金币不足", "连续登录一周后可提"},
      {5, "金币不足", "连续登录一周后可提"},
      {20, "金币不足", "抢完了，明天早点来~"},
      {50, "金币不足", "抢完了，明天早点来~"},
      {100, nullptr, nullptr},
      {200, "金币不足", "金币不足"},
  }};
  return tips;
}

std::string CashOutPanel::BalanceText(float balance) {
  char text[48];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(balance));
  return text;
}

void CashOutPanel::Awake() {
  if (btn_Close) OnPressDown(btn_Close->GetNode(), [this] { Close(); });
  if (btn_WeChat) OnPressDown(btn_WeChat->GetNode(), [this] { ShowTip(); });
  if (btn_Alipay) OnPressDown(btn_Alipay->GetNode(), [this] { ShowTip(); });
  // Only options 2 to 5 get a listener; the marks for 1 and 5 are not driven from here.
  const std::array<std::pair<platform::Toggle*, int>, 4> connected{
      {{Tog_20.Get(), 2}, {Tog_50.Get(), 3}, {Tog_100.Get(), 4}, {Tog_200.Get(), 5}}};
  for (const auto& [toggle, option] : connected) {
    if (toggle) toggle->onValueChanged.AddListener([this, option = option](bool isOn) { SetTip(isOn, option); });
  }
  // Runs after the listeners are attached, so that a change made here can reach SetTip. Option 2,
  // the amount 20, starts selected.
  for (const auto& [toggle, option] : connected) {
    if (toggle) toggle->SetIsOn(option == 2);
  }
}

void CashOutPanel::Update() {
  // An empty value means no countdown is running.
  if (!_hideTip) return;
  *_hideTip -= platform::Time::DeltaTime();
  if (*_hideTip > 0) return;
  _hideTip.reset();
  ShowElement(Tip.Get(), false);
}

void CashOutPanel::OnEnter() {
  PanelBase::OnEnter();
  SetLabel(text_CashValue, BalanceText(SaveDataCom::Instance().RMB_Number));
  ShowElement(Tip.Get(), false);
}

platform::Node* CashOutPanel::Mark(int option) const {
  const std::array<platform::Node*, 6> marks{Graphic_1.Get(),  Graphic_5.Get(),   Graphic_20.Get(),
                                             Graphic_50.Get(), Graphic_100.Get(), Graphic_200.Get()};
  // The order must match AmountTips.
  return marks.at(static_cast<std::size_t>(option));
}

void CashOutPanel::SetTip(bool isOn, int option) {
  if (option < 0 || option >= static_cast<int>(AmountTips().size())) {
    throw platform::ProgrammingError("CashOutPanel: no amount option " + std::to_string(option));
  }
  ShowElement(Mark(option), isOn);
  // A toggle going off only clears its mark; the text belongs to the one going on.
  if (!isOn) return;
  const AmountTip& tip = AmountTips()[static_cast<std::size_t>(option)];
  // Strictly below: a balance of exactly 20 counts as enough for 20.
  const bool below = SaveDataCom::Instance().RMB_Number < static_cast<float>(tip.amount);
  if (const char* text = below ? tip.belowBalance : tip.otherwise) SetLabel(text_Tip, text);
}

void CashOutPanel::ShowTip() {
  // A press while the tip is showing starts its full time again.
  _hideTip.reset();
  ShowElement(Tip.Get(), true);
  _hideTip = kTipSeconds;
}

void CashOutPanel::Close() {
  // Drops the countdown, so that Update does not carry it on after closing.
  _hideTip.reset();
  PlayEffect(AudioType::Click);
  PopTopPanel();
}

}  // namespace game
