#pragma once
// The whole game for tests of the main screen's panels: a player past both
// guides on the board screen, the side menu, the panel on top of the stack,
// the stand-in's videos watched to the end, and what the last frame drew.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "core/panel_manager.h"
#include "core/save_data_com.h"
#include "core/settings.h"
#include "mainscreen/compose_ui_manager.h"
#include "panels/tips_type.h"
#include "platform/native/ad_standin.h"
#include "platform/runtime/node.h"
#include "support/whole_game.h"

namespace game {

class MainScreenPanels : public WholeGame {
 protected:
  static constexpr const char* kMenu = "Canvas/MainUI/SideMenu/btn_Menu";

  // A player past both guides, one unit on slot 9, with `diamonds`.
  SaveDataCom& Player(int diamonds, int level = 5) {
    SaveDataCom& save = SavedPastTheGuides({{9, 2}});
    save.PlayerLevel = level;
    save.MaxGunLevel = 3;
    save.DiamondNum = diamonds;
    return save;
  }
  // Whether the stand-in has videos to show this run (set before Launch).
  static void VideosReady(bool ready) {
    game::Settings settings = game::Settings::Current();
    settings.ads.standin.available = ready;
    game::Settings::SetCurrent(settings);
  }
  void LaunchOnTheBoard() {
    Launch();
    OpenGarden();
    Seconds(3);  // the stand-in's first load has answered
  }

  ComposeUIManager& Screen() { return *Runtime().Scenes().FindObjectOfType<ComposeUIManager>(true); }
  // A menu button, the menu slid open first.
  void TapInMenu(const std::string& button) {
    if (!Screen().isOpen) {
      Tap(kMenu);
      Seconds(0.3);
    }
    Tap(std::string(kMenu) + "/" + button);
    Seconds(0.3);
  }
  template <class Panel>
  Panel* OnTop() {
    return dynamic_cast<Panel*>(PanelManager::Instance()->TopPanel());
  }
  void Tap(const platform::Ref<platform::Node>& node) { WholeGame::Tap(node->Path()); }
  using WholeGame::Tap;

  // Waits out the stand-in's countdown and presses its close button.
  void WatchTheVideo() {
    ASSERT_NE(platform::AdStandin::Current()->ShowingVideo(), nullptr) << "no video on show";
    Seconds(game::Settings::Current().ads.standin.video_seconds + 0.2);
    Tap("StandinVideo/btn_Close");
    Frames(2);
  }
  // Until the stand-in has a video loaded (its loads answer on the wall clock).
  void UntilAVideoIsReady() {
    ASSERT_TRUE(WaitOnWallClock([] { return AdManager::Instance()->AdPlayer->IsgetVideo(0); })) << "no video loaded";
  }
  bool VideoShowing() const { return platform::AdStandin::Current()->ShowingVideo() != nullptr; }

  bool Drawn(const std::string& text) const {
    const std::vector<std::string> texts = DrawnTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  bool TipDrawn(TipsType tip) {
    Frames(2);
    return Drawn(PanelManager::Instance()->GetStrLanguage(GetTipsString(tip)));
  }
};

}  // namespace game
