#pragma once
// Small pieces the level, unlock, gift-box and cash panels share: showing and
// filling layout elements, the unit rows and pictures, press-down handlers,
// sounds, the rewarded-video request and the ad-button report.

#include <functional>
#include <string>
#include <string_view>

#include "core/audio_type.h"
#include "core/tables/table_records.h"
#include "platform/runtime/node.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

// Shows or hides an element; a missing element is skipped so a reduced
// layout still works.
void ShowElement(platform::Node* node, bool shown);
void SetLabel(const platform::Ref<platform::Text>& label, const std::string& text);

// Runs `handler` when the element is pressed down (gated like every press).
void OnPressDown(platform::Node* node, std::function<void()> handler);

// Unit row `index` (0-based level index) of the game's unit table; an index
// outside it is a programming error.
const GunPropertyData& UnitRow(int index);
// The unit's display name in the current language.
std::string UnitDisplayName(const GunPropertyData& row);
// Puts the unit's picture (entry resourceID of the board's unit pictures) on
// the image at the picture's own size; without a board screen the image keeps
// what it shows.
void ShowUnitPicture(const platform::Ref<platform::Image>& image, const GunPropertyData& row);

// The language text `pattern` with every "{0}" replaced by `value`.
std::string FormatFirst(std::string pattern, const std::string& value);

void PlayEffect(AudioType type);
void PopTopPanel();
// Asks the rewarded-video hub for the video of `rewardId`.
void RequestVideo(int rewardId);
// The "gt_ad_button_show" report of a rewarded-video button.
void ReportAdButtonShow(const std::string& reason, const std::string& position);

// Tells the merge guide to move on when it waits at step 1 behind a popup.
void MoveCombineGuideOnFromStepOne();

}  // namespace game
