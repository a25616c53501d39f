/*
 * Gathers null-tolerant layout helpers and thin wrappers around the game's singletons. Missing
 * layout elements are skipped, while a picture number outside the board's list throws. UnitRow
 * supplies the row that UnitDisplayName and ShowUnitPicture then take.
 */
#include "panels/feature_panel_parts.h"

#include <utility>

#include "ads/ad_manager.h"
#include "board/compose_game_controller.h"
#include "core/com_audio.h"
#include "core/com_event_center.h"
#include "core/game_manager.h"
#include "core/number_text.h"
#include "core/panel_manager.h"
#include "core/save_data_com.h"
#include "core/tables/table_lookups.h"
#include "platform/runtime/failure.h"
#include "platform/ui/ui_event_listener.h"
#include "reporting/log_server_manager.h"

namespace game {

void ShowElement(platform::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

void SetLabel(const platform::Ref<platform::Text>& label, const std::string& text) {
  if (platform::Text* each = label.Get()) each->SetText(text);
}

void OnPressDown(platform::Node* node, std::function<void()> handler) {
  if (!node) return;
  // This assigns the listener's one OnMouseDown slot, so a second call for the same node replaces
  // the earlier handler.
  platform::UIEventListener::Get(node)->OnMouseDown = [handler = std::move(handler)](platform::Node*) { handler(); };
}

const GunPropertyData& UnitRow(int index) {
  return RowAt(GameManager::Instance()->gunPropertyDatas, index, "Data/GunsProperty");
}

std::string UnitDisplayName(const GunPropertyData& row) { return PanelManager::Instance()->GetStrLanguage(row.name); }

void ShowUnitPicture(const platform::Ref<platform::Image>& image, const GunPropertyData& row) {
  platform::Image* target = image.Get();
  ComposeGameController* controller = ComposeGameController::Instance();
  if (!target || !controller) return;
  // resourceID is text in the table. With 40 pictures, "39" is the last one accepted and "40"
  // throws; without a board the number is not checked.
  const int picture = ParseInt32(row.resourceID);
  if (picture < 0 || static_cast<std::size_t>(picture) >= controller->Sprite_Gun.size()) {
    throw platform::ProgrammingError("unit picture " + std::to_string(picture) + " does not exist");
  }
  target->sprite = controller->Sprite_Gun[static_cast<std::size_t>(picture)];
  target->SetNativeSize();
}

std::string FormatFirst(std::string pattern, const std::string& value) {
  constexpr std::string_view kMark = "{0}";
  // The search resumes behind the inserted text, so a value that itself contains "{0}" cannot loop
  // forever. "Lv{0}/{0}" with "12" becomes "Lv12/{0}", continues at index 4, and ends as
  // "Lv12/12".
  for (size_t at = pattern.find(kMark); at != std::string::npos; at = pattern.find(kMark, at + value.size())) {
    pattern.replace(at, kMark.size(), value);
  }
  return pattern;
}

void PlayEffect(AudioType type) { ComAudio::Instance()->PlaySound(type, 1.0f); }

void PopTopPanel() { PanelManager::Instance()->PopPanel(); }

void RequestVideo(int rewardId) { AdManager::Instance()->ShowVideo(rewardId); }

void ReportAdButtonShow(const std::string& reason, const std::string& position) {
  if (LogServerManager* reporting = LogServerManager::ExistingInstance()) {
    reporting->gt_ad_button_show(reason, position, 0, "reward");
  }
}

void MoveCombineGuideOnFromStepOne() {
  const SaveDataCom& save = SaveDataCom::Instance();
  // Nothing is saved here; CombineGuide's listener checks the same condition again and stores step
  // 2.
  if (!save.CombineGuide && save.CombineGuideStep == 1) ComEventCenter::Broadcast<ComEventTypeEnum::CombineGuide3>();
}

}  // namespace game
