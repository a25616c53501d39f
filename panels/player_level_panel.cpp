/*
 * Presents the reward of the level just reached and hands it to the reward popup. OnEnter runs
 * SetData, which reads the saved player level, looks up its table row and keeps the amounts in
 * coins and diamondNum. ClickGet sends those amounts on as they are; ClickDouble asks for a video,
 * and the PlayerLevelUpAdDouble event then brings DoubleCallBack, which sends them doubled.
 */
#include "panels/player_level_panel.h"

#include <string>

#include "board/compose_game_controller.h"
#include "core/com_event_center.h"
#include "core/game_manager.h"
#include "core/number_text.h"
#include "core/save_data_com.h"
#include "core/tables/table_lookups.h"
#include "panels/feature_panel_parts.h"
#include "platform/runtime/log.h"

namespace game {
namespace {

void ShowBlock(const platform::Ref<platform::Node>& block, bool shown) {
  // The reference points at an element inside the block, so its parent is switched to show or hide
  // the whole block.
  if (platform::Node* node = block.Get()) ShowElement(node->Parent(), shown);
}

platform::Text* ChildText(const platform::Ref<platform::Node>& block, std::string_view child) {
  platform::Node* node = block.Get();
  platform::Node* found = node ? node->Find(child) : nullptr;
  return found ? found->GetComponent<platform::Text>() : nullptr;
}

}  // namespace

void PlayerLevelPanel::Awake() {
  if (btn_Get) OnPressDown(btn_Get->GetNode(), [this] { ClickGet(); });
  if (btn_Ad) OnPressDown(btn_Ad->GetNode(), [this] { ClickDouble(); });
  subscriptions_.Add<ComEventTypeEnum::PlayerLevelUpAdDouble>(this, &PlayerLevelPanel::DoubleCallBack);
}

void PlayerLevelPanel::OnEnter() {
  PanelBase::OnEnter();
  // Labels and the level table are fetched on the first entry only; the amounts are refreshed on
  // each entry.
  if (!entered_) {
    entered_ = true;
    FindLabels();
    if (ComposeGameController* controller = ComposeGameController::Instance()) {
      PlayerLevelData = controller->playerLevelsInfo;
    }
  }
  SetData();
  PlayEffect(AudioType::LevelUp);
  ReportAdButtonShow("玩家升级", "玩家升级钻石翻倍");
}

void PlayerLevelPanel::OnExit() { PanelBase::OnExit(); }

void PlayerLevelPanel::FindLabels() {
  if (!text_Gold) text_Gold = ChildText(coinsAward, "CoinsText");
  if (!text_Diamond) text_Diamond = ChildText(diamondAward, "DiamondText");
}

void PlayerLevelPanel::SetData() {
  const int level = SaveDataCom::Instance().PlayerLevel;
  const PlayerLevelsInfo* row = FindPlayerLevel(PlayerLevelData, level);
  if (row) {
    coins = GameManager::GetDouble(row->levelUpReward);
    diamondNum = ParseInt32(row->rewardDiamond);
    SetLabel(text_Gold, "+" + GameManager::GetString(coins));
    SetLabel(text_Diamond, "+" + row->rewardDiamond);
  } else {
    // A level the table does not know pays nothing rather than a stale reward.
    platform::Log::Warning("PlayerLevelPanel: no reward row for player level " + std::to_string(level));
    coins = 0;
    diamondNum = 0;
  }
  ShowBlock(diamondAward, diamondNum > 0);
  ShowBlock(coinsAward, coins > 0);
  const bool opensSlot = level <= kLastSlotLevel;
  // Sent on entry, not on a button press, so the slot does not wait for the reward to be taken:
  // level 17 sends it, 18 does not. A second call of SetData at the same level would send it
  // again.
  if (opensSlot) ComEventCenter::Broadcast<ComEventTypeEnum::AddSpace>();
  ShowBlock(spaceAward, opensSlot);
}

void PlayerLevelPanel::ClickGet() {
  // Pops first: with the reward popup already on top, this call would remove that one instead.
  PopTopPanel();
  ComEventCenter::Broadcast<ComEventTypeEnum::addRewardParPanel>(diamondNum, coins);
  PlayEffect(AudioType::Medal);
}

void PlayerLevelPanel::ClickDouble() { RequestVideo(kVideoRewardId); }

void PlayerLevelPanel::DoubleCallBack() {
  PopTopPanel();
  ComEventCenter::Broadcast<ComEventTypeEnum::addRewardParPanel>(2 * diamondNum, 2 * coins);
}

}  // namespace game
