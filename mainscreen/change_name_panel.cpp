/*
 * Edits the player's name and avatar through a pending choice. OnEnter loads the saved values into
 * the label, the input and the toggle grid; toggles then change only _HeadIconIndex, and
 * UploadName is what writes the name and avatar to the player record. Each toggle's node name
 * carries its avatar number, which is how OnEnter tells OnChangeHeadIcon which picture an item
 * stands for.
 */
#include "mainscreen/change_name_panel.h"

#include <charconv>
#include <string>

#include "core/audio_type.h"
#include "core/help.h"
#include "core/resource_mananger.h"
#include "core/save_data_com.h"
#include "mainscreen/compose_ui_manager.h"
#include "panels/feature_panel_parts.h"
#include "panels/tips_manager.h"
#include "panels/tips_type.h"
#include "platform/runtime/random.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/utf8_text.h"

namespace game {
namespace {

constexpr int kFirstDrawnNumber = 500;
constexpr int kDrawnNumbers = 1000;
// The avatar toggles stand in rows of four, from the top left of their grid.
constexpr int kAvatarColumns = 4;
constexpr float kAvatarPitch = 114;

// Offsets are measured from the middle of a four by four grid: index 0 lands at (-171, 171), index
// 5 (column 1, row 1) at (-57, 57).
void PlaceInGrid(platform::Node* item, int index) {
  const int column = index % kAvatarColumns;
  const int row = index / kAvatarColumns;
  item->rect.anchoredPosition = {(static_cast<float>(column) - (kAvatarColumns - 1) / 2.0f) * kAvatarPitch,
                                 (1.5f - static_cast<float>(row)) * kAvatarPitch};
}

// The text without spaces, tabs or line ends at either end.
std::string Trimmed(const std::string& text) {
  constexpr const char* kBlank = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlank);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

// Listeners add up, so this is called from Awake and not from OnEnter, which runs at every
// showing.
void OnClick(const platform::Ref<platform::Node>& node, std::function<void()> handler) {
  if (!node) return;
  if (auto* button = node->GetComponent<platform::Button>()) button->onClick.AddListener(std::move(handler));
}

}  // namespace

void ChangeNamePanel::Awake() {
  OnClick(btn_UploadName, [this] { UploadName(); });
  OnClick(btn_Close, [this] { Close(); });
}

void ChangeNamePanel::OnEnter() {
  ShowElement(WaitNetwork.Get(), false);
  SaveDataCom& save = SaveDataCom::Instance();
  // A drawn name goes into the record at once, so it remains even when the panel is closed without
  // confirming.
  if (!save.PlayerName || save.PlayerName->empty()) {
    save.PlayerName =
        "Player" + std::to_string(platform::Random::Range(kFirstDrawnNumber, kFirstDrawnNumber + kDrawnNumbers));
  }
  SetLabel(NowName, *save.PlayerName);
  if (platform::InputField* input = InputName.Get()) input->SetTextWithoutNotify(*save.PlayerName);

  ResourceMananger* pictures = ResourceMananger::Instance();
  const std::string current = std::to_string(save.HeadIcon);
  // The callback borrows the local `current`, so it must run before OnEnter returns.
  Help::FillGrid(HeadIconParent.Get(), pictures->GetHeadIconCount(),
                 [this, pictures, &current](platform::Node* item, int, int index, bool isNew, const std::any&) {
                   // Pictures are numbered from 1, grid items from 0.
                   const platform::PictureRef picture = pictures->GetHeadIcon(index + 1);
                   item->name = std::to_string(HeadIconNumber(*picture));
                   PlaceInGrid(item, index);
                   if (platform::Node* head = item->Find("Head")) {
                     if (auto* image = head->GetComponent<platform::Image>()) image->sprite = picture;
                   }
                   auto* toggle = item->GetComponent<platform::Toggle>();
                   if (!toggle) return;
                   // Item 0 is cleared and hooked again on each fill while other items are hooked
                   // only when new, so that refilling does not stack handlers.
                   if (index == 0) toggle->onValueChanged.RemoveAllListeners();
                   if (index == 0 || isNew) {
                     toggle->onValueChanged.AddListener([this, toggle](bool on) { OnChangeHeadIcon(on, toggle); });
                   }
                   const bool chosen = item->name == current;
                   // The silent setter skips the listener, so OnChangeHeadIcon is called by hand
                   // to set the mark and the pending number.
                   toggle->SetIsOnWithoutNotify(chosen);
                   OnChangeHeadIcon(chosen, toggle);
                 },
                 {});
}

void ChangeNamePanel::OnChangeHeadIcon(bool isOn, platform::Toggle* toggle) {
  platform::Node* item = toggle->GetNode();
  if (isOn) {
    int number = 0;
    const std::string& name = item->name;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // A name that is not wholly a number, such as "3x", leaves the previous choice in place.
    if (error == std::errc() && end == name.data() + name.size()) _HeadIconIndex = number;
  }
  ShowElement(item->Find("Image"), isOn);
}

void ChangeNamePanel::UploadName() {
  const std::string name = Trimmed(InputName ? InputName->Text() : std::string());
  if (name.empty()) {
    TipsManager::Instance()->TipsString(TipsType::NameEmpty);
    return;
  }
  // Bytes would be the wrong measure: twelve Chinese characters usually take 36 bytes in UTF-8 and
  // still fit.
  if (platform::utf8::CodePointCount(name) > kMaxNameLength) {
    TipsManager::Instance()->TipsString(TipsType::NameTooLong);
    return;
  }
  SaveDataCom& save = SaveDataCom::Instance();
  save.PlayerName = name;
  save.HeadIcon = _HeadIconIndex;
  PlayEffect(AudioType::Click);
  // SetHeadIcon reads the avatar from the record, so this has to follow the store above.
  if (ComposeUIManager* screen = GetNode()->GetComponentInParent<ComposeUIManager>()) screen->SetHeadIcon();
  GetNode()->SetActive(false);
}

void ChangeNamePanel::Close() {
  PlayEffect(AudioType::Click);
  GetNode()->SetActive(false);
}

}  // namespace game
