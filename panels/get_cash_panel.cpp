/*
 * Presents an amount that was drawn beforehand and dresses the panel according to CashRewardType.
 * The ad button only requests a video; the payout starts when the GetCashCallback event reaches
 * CallBack, which broadcasts AddRmb. Closing pops the panel without that broadcast.
 */
#include "panels/get_cash_panel.h"

#include <charconv>

#include "core/com_event_center.h"
#include "core/game_manager.h"
#include "core/save_data_com.h"
#include "panels/feature_panel_parts.h"

namespace game {
namespace {

// A missing image gives null, which ShowElement skips.
platform::Node* NodeOf(const platform::Ref<platform::Image>& image) {
  platform::Image* each = image.Get();
  return each ? each->GetNode() : nullptr;
}

platform::Node* NodeOf(const platform::Ref<platform::Text>& text) {
  platform::Text* each = text.Get();
  return each ? each->GetNode() : nullptr;
}

}  // namespace

std::string GetCashPanel::CashText(float amount) {
  char digits[32];
  // Without a precision argument to_chars writes the fewest digits that read back as the same
  // float: 1.5f gives "1.5元" and 2.0f gives "2元".
  const auto written = std::to_chars(digits, digits + sizeof digits, amount, std::chars_format::fixed);
  return std::string(digits, written.ptr) + "元";
}

void GetCashPanel::Awake() {
  if (btn_Close) OnPressDown(btn_Close->GetNode(), [this] { Close(); });
  if (btn_Ad) OnPressDown(btn_Ad->GetNode(), [this] { Ad(); });
  subscriptions_.Add<ComEventTypeEnum::GetCashCallback>(this, &GetCashPanel::CallBack);
}

void GetCashPanel::OnEnter() {
  PanelBase::OnEnter();
  const GameManager& manager = *GameManager::Instance();
  const SaveDataCom& save = SaveDataCom::Instance();
  SetLabel(text_CashNum, CashText(manager.AddNum));
  switch (manager.CashRewardType) {
    case eCashType::NewGun: {
      // MaxGunLevel counts from 1 and UnitRow from 0, so level 5 reads row 4.
      const GunPropertyData& row = UnitRow(save.MaxGunLevel - 1);
      ShowElement(NodeOf(image_PlantType), true);
      ShowUnitPicture(image_PlantType, row);
      // The panel is reused: a slot offer before may have hidden the label.
      ShowElement(NodeOf(text_RewardNum), true);
      SetLabel(text_RewardNum, "Lv" + row.id);
      ShowElement(Space.Get(), false);
      break;
    }
    case eCashType::PlayerLvup:
      if (save.PlayerLevel < kNoSlotLevel) {
        // The event goes out on entering the panel, so it does not depend on the video.
        ComEventCenter::Broadcast<ComEventTypeEnum::AddSpace>();
        ShowElement(NodeOf(text_RewardNum), false);
        ShowElement(Space.Get(), true);
        ShowElement(NodeOf(image_PlantType), false);
        break;
      }
      // From level 18 on there is no slot to show, so the offer looks like the plain ones below.
      [[fallthrough]];
    case eCashType::PassLv:
    case eCashType::DropBox:
      ShowElement(NodeOf(image_PlantType), false);
      ShowElement(Space.Get(), false);
      break;
  }
}

void GetCashPanel::OnExit() {
  PanelBase::OnExit();
  // Leaving this panel is what lets a merge guide waiting at step 1 go on to its closing step.
  MoveCombineGuideOnFromStepOne();
}

void GetCashPanel::Close() {
  PlayEffect(AudioType::Click);
  PopTopPanel();
}

void GetCashPanel::Ad() { RequestVideo(kVideoRewardId); }

void GetCashPanel::CallBack() {
  PlayEffect(AudioType::Medal);
  // PopPanel takes no argument, so this relies on the offer being the top panel.
  PopTopPanel();
  ComEventCenter::Broadcast<ComEventTypeEnum::AddRmb>();
}

}  // namespace game
