#pragma once
// The whole game from its start-up screen, for the store, the card offer and
// the VIP panel: a player past both guides, the side menu's buttons pressed
// as a player presses them, and what the player sees afterwards (the panel
// on top, tips, boxes falling onto the board).

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/bows_manager.h"
#include "board/box_script.h"
#include "board/compose_game_controller.h"
#include "core/audio_type.h"
#include "core/com_event_center.h"
#include "core/event_subscriptions.h"
#include "core/panel_manager.h"
#include "core/save_data_com.h"
#include "core/settings.h"
#include "mainscreen/compose_ui_manager.h"
#include "panels/tips_manager.h"
#include "panels/tips_type.h"
#include "platform/native/ad_standin.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_geometry.h"
#include "support/whole_game.h"

namespace game {

class StoreVipGame : public WholeGame {
 protected:
  static constexpr const char* kMenu = "Canvas/MainUI/SideMenu/btn_Menu/";

  // A player past both guides with one level-1 unit on slot 9.
  SaveDataCom& Player(int stage, double coins, int diamonds) {
    SaveDataCom& save = SavedPastTheGuides({{9, 0}});
    save.MaxGunLevel = stage;
    save.PlayerLevel = 6;
    save.CoinsNum = coins;
    save.DiamondNum = diamonds;
    save.RMB_Number = 19.6f;  // the cash ladder closed: level-ups open no cash panel
    return save;
  }
  // Every slot holds a unit.
  void FullBoard() { Saved().PlantList = std::vector<std::optional<PlantSaveData>>(20, PlantSaveData(0)); }
  void VideosAvailable(bool available) {
    game::Settings settings = game::Settings::Current();
    settings.ads.standin.available = available;
    game::Settings::SetCurrent(settings);
  }
  void LaunchIntoGarden() {
    Launch();
    OpenGarden();
    Seconds(3);  // the stand-in's first video has loaded
    addItems_.Add<ComEventTypeEnum::AddItem>(this, &StoreVipGame::OnAddItem);
  }
  // The listener goes before the game it listens to.
  void TearDown() override {
    StopListening();
    WholeGame::TearDown();
  }
  void Quit() {
    StopListening();
    WholeGame::Quit();
  }
  void Restart() {
    StopListening();
    addedItems.clear();
    WholeGame::Restart();
  }

  ComposeUIManager& UI() { return *Runtime().Scenes().FindObjectOfType<ComposeUIManager>(true); }
  // Presses a button of the side menu, opening the menu first; true when
  // the press sounded the click.
  bool PressMenu(const std::string& button) {
    if (!UI().isOpen) {
      Tap(std::string(kMenu) + "MenuTab");
      Seconds(0.3);
    }
    Tap(kMenu + button);
    const bool clicked = Sounding(AudioType::Click);
    Seconds(0.6);
    return clicked;
  }
  // A finger down and up on the middle of a node, for nodes whose path is
  // not unique (rows of a list named by their index).
  void TapOn(const platform::Node& node) {
    platform::EventSystem& events = platform::EventSystem::Current();
    events.PointerDown(0, platform::WorldCenterOf(node));
    Frames(1);
    events.PointerUp(0, platform::WorldCenterOf(node));
    Frames(2);
  }
  template <class Panel>
  Panel* Top() const {
    return dynamic_cast<Panel*>(PanelManager::Instance()->TopPanel());
  }
  bool TipDrawn(TipsType type) const { return Drawn(PanelManager::Instance()->GetStrLanguage(GetTipsString(type))); }
  // The offer card of a video for what the player lacks, if it is up.
  std::optional<TipsType> OfferCard() const {
    TipsAd* card = TipsManager::Instance()->item_ad.Get();
    if (!card || !card->GetNode()->ActiveInHierarchy()) return std::nullopt;
    return card->_tipType;
  }

  // The (unit, box kind) of every AddItem since the garden opened.
  std::vector<std::pair<int, int>> addedItems;

 private:
  void OnAddItem(int unit, int kind) { addedItems.emplace_back(unit, kind); }
  void StopListening() {
    if (!addItems_.Empty()) addItems_.Clear();
  }
  EventSubscriptions addItems_;
};

}  // namespace game
