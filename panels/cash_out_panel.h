#pragma once
// The cash balance with a choice of withdrawal amounts. No withdrawal is ever
// made: the two withdrawal buttons only show the chosen amount's tip for one
// second.

#include <array>
#include <optional>
#include <string>

#include "core/panel_base.h"
#include "platform/runtime/field_list.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace game {

class CashOutPanel : public PanelBase {
 public:
  static constexpr float kTipSeconds = 1.0f;

  struct AmountTip {
    int amount;                // yuan
    const char* belowBalance;  // tip while the balance is below the amount; null keeps the text
    const char* otherwise;     // null keeps the text
  };
  // The amounts in option order: 1, 5, 20, 50, 100, 200.
  static const std::array<AmountTip, 6>& AmountTips();

  platform::Ref<platform::Button> btn_Close;
  platform::Ref<platform::Button> btn_WeChat;
  platform::Ref<platform::Button> btn_Alipay;
  platform::Ref<platform::Text> text_CashValue;
  platform::Ref<platform::Text> text_Tip;
  platform::Ref<platform::Node> Tip;
  platform::Ref<platform::Toggle> Tog_1;
  platform::Ref<platform::Toggle> Tog_5;
  platform::Ref<platform::Toggle> Tog_20;
  platform::Ref<platform::Toggle> Tog_50;
  platform::Ref<platform::Toggle> Tog_100;
  platform::Ref<platform::Toggle> Tog_200;
  platform::Ref<platform::Node> Graphic_1;
  platform::Ref<platform::Node> Graphic_5;
  platform::Ref<platform::Node> Graphic_20;
  platform::Ref<platform::Node> Graphic_50;
  platform::Ref<platform::Node> Graphic_100;
  platform::Ref<platform::Node> Graphic_200;

  static constexpr auto Fields() {
    return platform::FieldList(
        PanelBase::Fields(), platform::FieldOf("btn_Close", &CashOutPanel::btn_Close),
        platform::FieldOf("btn_WeChat", &CashOutPanel::btn_WeChat),
        platform::FieldOf("btn_Alipay", &CashOutPanel::btn_Alipay),
        platform::FieldOf("text_CashValue", &CashOutPanel::text_CashValue),
        platform::FieldOf("text_Tip", &CashOutPanel::text_Tip), platform::FieldOf("Tip", &CashOutPanel::Tip),
        platform::FieldOf("Tog_1", &CashOutPanel::Tog_1), platform::FieldOf("Tog_5", &CashOutPanel::Tog_5),
        platform::FieldOf("Tog_20", &CashOutPanel::Tog_20), platform::FieldOf("Tog_50", &CashOutPanel::Tog_50),
        platform::FieldOf("Tog_100", &CashOutPanel::Tog_100), platform::FieldOf("Tog_200", &CashOutPanel::Tog_200),
        platform::FieldOf("Graphic_1", &CashOutPanel::Graphic_1),
        platform::FieldOf("Graphic_5", &CashOutPanel::Graphic_5),
        platform::FieldOf("Graphic_20", &CashOutPanel::Graphic_20),
        platform::FieldOf("Graphic_50", &CashOutPanel::Graphic_50),
        platform::FieldOf("Graphic_100", &CashOutPanel::Graphic_100),
        platform::FieldOf("Graphic_200", &CashOutPanel::Graphic_200));
  }

  // Seconds of game time until the tip hides, while a hide runs.
  std::optional<float> _hideTip;

  void Awake() override;
  void Update() override;
  void OnEnter() override;

  void SetTip(bool isOn, int option);
  void ShowTip();
  void Close();

  // "12.35": the balance with two decimals.
  static std::string BalanceText(float balance);

 private:
  platform::Node* Mark(int option) const;
};

}  // namespace game
