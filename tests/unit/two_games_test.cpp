// Two runtimes side by side are two games: each has its own player state,
// event bus, services and seams, and a static accessor answers for the
// runtime whose frame is running.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "app/game_registration.h"
#include "app/game_services.h"
#include "board/board_services.h"
#include "board/compose_game_controller.h"
#include "core/com_audio.h"
#include "core/com_event_center.h"
#include "core/event_subscriptions.h"
#include "core/game_manager.h"
#include "core/panel_manager.h"
#include "core/save_data_com.h"
#include "core/settings.h"
#include "platform/res/component_registry.h"
#include "platform/res/resources.h"
#include "platform/res/template.h"
#include "platform/runtime/component.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "support/temp_home.h"
#include "support/test_settings.h"

namespace game {
namespace {

struct Counter {
  void OnFreshCoins() { ++heard; }
  int heard = 0;
};

// Notes, every frame, which player record its game's accessor gives.
class RecordWatcher final : public platform::Component {
 public:
  void Update() override { seen = &SaveDataCom::Instance(); }
  SaveDataCom* seen = nullptr;
};

// Started as the application starts one; a board controller and the watcher
// are kept across the start-up screen's opening.
struct Game {
  explicit Game(platform::Runtime& runtime) : runtime(runtime) {
    platform::Runtime::Use use(runtime);
    app::MakeGameContext(runtime);
    platform::InstallPackagedScreens(runtime.Scenes());
    app::StartGame(runtime);
    controller = platform::Node::Create("Board")->AddComponent<ComposeGameController>();
    watcher = platform::Node::Create("Watcher")->AddComponent<RecordWatcher>();
    runtime.Scenes().MarkSurvivor(controller->GetNode());
    runtime.Scenes().MarkSurvivor(watcher->GetNode());
    subscriptions.Add<ComEventTypeEnum::FreshCoins>(&counter, &Counter::OnFreshCoins);
  }
  ~Game() {
    platform::Runtime::Use use(runtime);
    subscriptions.Clear();
  }
  SaveDataCom& Record() {
    platform::Runtime::Use use(runtime);
    return SaveDataCom::Instance();
  }

  platform::Runtime& runtime;
  ComposeGameController* controller = nullptr;
  RecordWatcher* watcher = nullptr;
  Counter counter;
  EventSubscriptions subscriptions;
};

// The packaged data and the components, before either game is made.
struct PackagedGame {
  PackagedGame() {
    game::Settings::SetCurrent(testsupport::TestSettings());
    platform::Resources::SetDataRoot(std::string(TARNVALE_SOURCE_DIR) + "/data");
    app::RegisterGameComponents(platform::ComponentRegistry::Global());
  }
};

class TwoGames : public ::testing::Test {
 protected:
  PackagedGame packaged;
  TempHome home;
  platform::Runtime first_runtime;
  platform::Runtime second_runtime;
  Game first{first_runtime};
  Game second{second_runtime};
};

TEST_F(TwoGames, CoinsAddedInOneStayInIt) {
  const double start = second.Record().CoinsNum;
  ASSERT_EQ(first.Record().CoinsNum, start);
  ASSERT_NE(&first.Record(), &second.Record());

  {
    platform::Runtime::Use use(first_runtime);
    ComposeGameController::Instance()->AddCoins(500);
    EXPECT_EQ(ComposeGameController::Instance(), first.controller);
  }
  EXPECT_EQ(first.Record().CoinsNum, start + 500);
  EXPECT_EQ(second.Record().CoinsNum, start);
}

TEST_F(TwoGames, AnEventBroadcastInOneIsHeardOnlyThere) {
  {
    platform::Runtime::Use use(second_runtime);
    ComEventCenter::Broadcast<ComEventTypeEnum::FreshCoins>();
  }
  EXPECT_EQ(first.counter.heard, 0);
  EXPECT_EQ(second.counter.heard, 1);
}

TEST_F(TwoGames, EachHasItsOwnServices) {
  auto services = [](platform::Runtime& runtime) {
    platform::Runtime::Use use(runtime);
    return std::make_tuple(GameManager::ExistingInstance(), PanelManager::ExistingInstance(),
                           ComAudio::ExistingInstance(), &BoardServices::Current());
  };
  const auto [first_manager, first_panels, first_audio, first_board] = services(first_runtime);
  const auto [second_manager, second_panels, second_audio, second_board] = services(second_runtime);
  ASSERT_TRUE(first_manager && first_panels && first_audio) << "made when the game started";
  ASSERT_TRUE(second_manager && second_panels && second_audio) << "made when the game started";
  EXPECT_NE(first_manager, second_manager);
  EXPECT_NE(first_panels, second_panels);
  EXPECT_NE(first_audio, second_audio);
  EXPECT_NE(first_board, second_board);
  EXPECT_TRUE(first_board->pushPanel.IsConnected());
  EXPECT_TRUE(second_board->pushPanel.IsConnected());
}

TEST_F(TwoGames, AFrameResolvesThroughItsOwnRuntime) {
  // The second runtime was made last; the first one's frame still reaches the first game.
  first_runtime.RunFrame(1.0 / 60);
  second_runtime.RunFrame(1.0 / 60);
  EXPECT_EQ(first.watcher->seen, &first.Record());
  EXPECT_EQ(second.watcher->seen, &second.Record());
  // Each opened its own start-up screen.
  EXPECT_EQ(first_runtime.Scenes().ActiveScene().Name(), app::kStartScreen);
  EXPECT_EQ(second_runtime.Scenes().ActiveScene().Name(), app::kStartScreen);
}

}  // namespace
}  // namespace game
