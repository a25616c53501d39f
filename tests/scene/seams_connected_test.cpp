// Every seam between the subsystems is connected in the running game, not
// only in tests. The game starts from its start-up screen with the weather
// on; then each seam is checked by name, the seams alive are checked without
// a list (a new seam lists itself when it is made), and every button on the
// screens and the panels the game opens answers a press.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ads/ad_reporting.h"
#include "board/board_services.h"
#include "core/com_panel_type.h"
#include "core/effect_player_pool.h"
#include "core/game_context.h"
#include "core/language_texts.h"
#include "core/no_advert_tip.h"
#include "core/panel_manager.h"
#include "core/panel_templates.h"
#include "core/rewarded_video_source.h"
#include "core/save_data_com.h"
#include "panels/tips_hooks.h"
#include "panels/tips_manager.h"
#include "platform/runtime/seam.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_event_listener.h"
#include "support/whole_game.h"

namespace game {
namespace {

class SeamsConnectedTest : public WholeGame {
 protected:
  void SetUp() override {
    WholeGame::SetUp();
    SaveDataCom& save = Saved();
    save.WeatherGuide = true;
    save.CombineGuide = true;
    save.PlayerLevel = 6;
    save.PlantList = std::vector<std::optional<PlantSaveData>>(20);
    (*save.PlantList)[9] = PlantSaveData(0);
    Launch();
    OpenGarden();
    Seconds(3);  // the stand-in's first video has loaded
  }

  // Buttons and press listeners that nothing answers.
  std::vector<std::string> DeadButtons() {
    std::vector<std::string> dead;
    Runtime().Scenes().ForEachNode([&dead](platform::Node& node) {
      const auto* button = node.GetComponent<platform::Button>();
      const auto* listener = node.GetComponent<platform::UIEventListener>();
      if (!button && !listener) return;
      const bool answered = (button && button->onClick.ListenerCount() > 0) ||
                            (listener && (listener->OnClick || listener->OnMouseDown || listener->OnMouseUp));
      if (!answered) dead.push_back(node.Path());
    });
    return dead;
  }
};

TEST_F(SeamsConnectedTest, EverySeamIsConnectedInTheRunningGame) {
  struct Connection {
    const char* name;
    bool connected;
  };
  BoardServices& board = BoardServices::Current();
  TipsHooks& tips = TipsHooks::Current();
  const std::vector<Connection> seams = {
      {"board.pushPanel", board.pushPanel.IsConnected()},
      {"board.popPanel", board.popPanel.IsConnected()},
      {"board.clearPanelsAndPool", board.clearPanelsAndPool.IsConnected()},
      {"board.playSound", board.playSound.IsConnected()},
      {"board.takePooled", board.takePooled.IsConnected()},
      {"board.isVideoReady", board.isVideoReady.IsConnected()},
      {"board.openGiftBoxPanel", board.openGiftBoxPanel.IsConnected()},
      {"board.expTarget", board.expTarget.IsConnected()},
      {"board.playCoinFly", board.playCoinFly.IsConnected()},
      {"tips.playErrorSound", tips.playErrorSound.IsConnected()},
      {"tips.showVideo", tips.showVideo.IsConnected()},
      {"core.languageTexts", LanguageTexts::IsInstalled()},
      {"core.rewardedVideoSource", RewardedVideoSource::IsInstalled()},
      {"core.noAdvertTip", NoAdvertTip::IsInstalled()},
      {"core.stayingTip", GameContext::Current().stayingTip.IsConnected()},
      {"core.effectPlayerPool", EffectPlayerPoolConnected()},
      {"ads.reporting", AdReportingConnected()},
  };
  std::set<std::string> named;
  for (const Connection& seam : seams) {
    EXPECT_TRUE(seam.connected) << seam.name << " is not connected";
    named.insert(seam.name);
  }

  // Links that are not seams of their own but join two subsystems.
  EXPECT_TRUE(platform::UIEventListener::HasPressGate()) << "presses wait for the merge animation";
  EXPECT_EQ(Weather()->GardenPanel.Get(), Garden()) << "the weather screen's garden button reaches the board";
  EXPECT_TRUE(RewardedVideoSource::Current().IsgetVideo(0)) << "the UI routines see the loaded video";
  EXPECT_TRUE(BoardServices::IsVideoReady()) << "the board sees the loaded video";
  EXPECT_EQ(LanguageTexts::Get("locked"), PanelManager::Instance()->GetStrLanguage("locked"));

  // Every seam alive, whether or not the list above knows it.
  for (const platform::SeamBase* seam : platform::AllSeams()) {
    EXPECT_TRUE(named.count(seam->Name())) << seam->Name() << " is a seam the list above lacks";
  }
  EXPECT_EQ(platform::UnconnectedSeams(), std::vector<std::string>{});
}

// A button nothing answers is a seam left open in the layout. The panels the
// game opens are made once each (as a player's first visit makes them), the
// settings popup and the name panel by their buttons, the tips' video card as
// a refusal shows it.
TEST_F(SeamsConnectedTest, EveryButtonAnswersAPress) {
  for (int kind = 0; kind <= static_cast<int>(ComPanelType::ComposeUIManager); ++kind) {
    const auto type = static_cast<ComPanelType>(kind);
    if (!PanelTemplates::Current().Find(ToString(type))) continue;
    SCOPED_TRACE(ToString(type));
    ASSERT_NE(PanelManager::Instance()->PushPanel(type), nullptr);
    Seconds(0.3);
    PanelManager::Instance()->PopPanel();
    Seconds(0.3);
  }
  Tap("Canvas/MainUI/RightButtons/btn_ChangeName");
  Seconds(0.5);
  Tap("Canvas/MainUI/ChangeNamePanel/Card/btn_Close");
  Tap("Canvas/MainUI/SideButtons/btn_Setting");
  Seconds(0.5);
  TipsManager::Instance()->TipsAd(TipsType::NoDiamond);
  Seconds(0.3);
  EXPECT_EQ(DeadButtons(), std::vector<std::string>{});
}

}  // namespace
}  // namespace game
