// The game makes its services itself, in one order, before its first screen
// opens: the save manager first, which loads the player record, then every
// other one. What the start-up screen holds, and in which order, changes
// neither when the record is read nor which services there are.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game_registration.h"
#include "app/game_services.h"
#include "core/game_manager.h"
#include "core/get_const.h"
#include "core/save_data_com.h"
#include "core/save_manager_com.h"
#include "core/settings.h"
#include "platform/res/component_registry.h"
#include "platform/res/resources.h"
#include "platform/res/template.h"
#include "platform/runtime/component.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/log.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "support/save_fixtures.h"
#include "support/temp_home.h"
#include "support/test_settings.h"

namespace game {
namespace {

// What a screen object saw of the game when it awoke.
struct Seen {
  std::optional<double> coins;
  size_t unitRows = 0;
};

// Reads the record and the unit table as it awakes, then spends a coin.
class RecordReader final : public platform::Component {
 public:
  void Awake() override {
    into->coins = SaveDataCom::Instance().CoinsNum;
    into->unitRows = GameManager::Instance()->gunPropertyDatas.size();
    SaveDataCom::Instance().CoinsNum += 1;
  }
  Seen* into = nullptr;
};

std::vector<std::string> RootNames(const platform::Scene& scene) {
  std::vector<std::string> names;
  for (const auto& root : scene.Roots()) names.push_back(root->name);
  return names;
}

// The holders of the game's services, in the order the game makes them.
const std::vector<std::string> kServices = {"SaveManager",      "GameManager",  "LogServerManager", "AdManager",
                                            "ResourceMananger", "ObjectPool",   "PanelManager",     "ComAudio",
                                            "TipsManager",      "WeatherGetter"};

struct Arrangement {
  const char* name;
  bool reversed;                     // the packaged roots in the opposite order
  bool ownSaveManagerLast;           // a save manager of the layout's own after them
  std::optional<double> savedCoins;  // none: a first start, no file
};

class GameStartOrderTest : public ::testing::TestWithParam<Arrangement> {
 protected:
  GameStartOrderTest() {
    game::Settings::SetCurrent(testsupport::TestSettings());
    platform::Resources::SetDataRoot(std::string(TARNVALE_SOURCE_DIR) + "/data");
    app::RegisterGameComponents(platform::ComponentRegistry::Global());
  }
  ~GameStartOrderTest() override { platform::Log::SetEnabled(true); }

  // The start-up screen rearranged, with the reader as its first object.
  platform::ScreenRecipe Rearranged(const Arrangement& arrangement) {
    platform::ScreenRecipe packaged = platform::PackagedScreenRecipe(app::kStartScreen);
    if (arrangement.reversed) std::reverse(packaged.parts.begin(), packaged.parts.end());
    platform::ScreenRecipe recipe;
    recipe.parts.push_back({1, [this] {
                              auto node = std::make_unique<platform::Node>("Reader");
                              node->AddComponent<RecordReader>()->into = &seen;
                              return node;
                            }});
    for (auto& part : packaged.parts) recipe.parts.push_back(std::move(part));
    if (arrangement.ownSaveManagerLast) {
      recipe.parts.push_back({1, [] {
                                auto node = std::make_unique<platform::Node>("LayoutSaveManager");
                                node->AddComponent<SaveManagerCom>();
                                return node;
                              }});
    }
    return recipe;
  }

  TempHome home;
  Seen seen;
  platform::Runtime runtime;
};

TEST_P(GameStartOrderTest, TheRecordIsLoadedBeforeAnyScreenObjectReadsIt) {
  const Arrangement& arrangement = GetParam();
  if (arrangement.savedCoins) {
    SaveDataCom saved = SaveDataCom::GetDefaultSaveData();
    saved.CoinsNum = *arrangement.savedCoins;
    WriteSaveFile(saved);
  }
  const double expected = arrangement.savedCoins.value_or(SaveDataCom::GetDefaultSaveData().CoinsNum);

  app::MakeGameContext(runtime);
  platform::InstallPackagedScreens(runtime.Scenes());
  runtime.Scenes().RegisterScreen(app::kStartScreen, [this, arrangement] { return Rearranged(arrangement); });
  // Before the start nothing is read, and reading the record opens no file.
  EXPECT_THROW(SaveDataCom::Instance(), platform::ProgrammingError);
  EXPECT_EQ(std::filesystem::exists(GetConst::SAVEDATA_FILENAME()), arrangement.savedCoins.has_value());

  app::StartGame(runtime);
  // Every service is there before the first screen, the record read already.
  EXPECT_EQ(RootNames(runtime.Scenes().SurvivorScene()), kServices);
  EXPECT_EQ(SaveDataCom::Instance().CoinsNum, expected);
  EXPECT_TRUE(std::filesystem::exists(GetConst::SAVEDATA_FILENAME()));

  runtime.RunFrame(1.0 / 60);
  runtime.RunFrame(1.0 / 60);
  ASSERT_TRUE(seen.coins.has_value()) << "the start-up screen opened";
  EXPECT_EQ(*seen.coins, expected);
  EXPECT_EQ(seen.unitRows, 40u);
  EXPECT_EQ(SaveDataCom::Instance().CoinsNum, expected + 1) << "no later object reloads the record";
  // The layout's objects come after the services, which stay those the game made.
  const std::vector<std::string> after = RootNames(runtime.Scenes().SurvivorScene());
  ASSERT_GE(after.size(), kServices.size());
  EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + static_cast<long>(kServices.size())), kServices);

  // A game starts once; a second start would make a second set of services.
  EXPECT_THROW(app::StartGame(runtime), platform::ProgrammingError);
  EXPECT_EQ(RootNames(runtime.Scenes().SurvivorScene()), after);

  runtime.Shutdown();
  EXPECT_EQ(SaveManagerCom::LoadSaveData().CoinsNum, expected + 1);
}

INSTANTIATE_TEST_SUITE_P(StartScreens, GameStartOrderTest,
                         ::testing::Values(Arrangement{"PackagedOrderFirstStart", false, false, std::nullopt},
                                           Arrangement{"ReversedSavedGame", true, false, 4321.0},
                                           Arrangement{"ReversedFirstStart", true, false, std::nullopt},
                                           Arrangement{"ReversedWithItsOwnSaveManagerLast", true, true, 4321.0}),
                         [](const ::testing::TestParamInfo<Arrangement>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace game
