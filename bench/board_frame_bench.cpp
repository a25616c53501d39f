// Frame cost of the merge board: an empty frame against the "demo" board with
// 19 units accruing (one pair among them, so the hint hand is moving) and a
// video box bouncing on the last free slot (dropped again when it expires), all in the headless runtime.

#include <benchmark/benchmark.h>

#include "bench/recording_reporter.h"
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "app/game_registration.h"
#include "board/bows_manager.h"
#include "board/box_script.h"
#include "board/compose_game_controller.h"
#include "core/com_event_center.h"
#include "core/game_manager.h"
#include "core/save_data_com.h"
#include "core/save_manager_com.h"
#include "platform/res/component_registry.h"
#include "platform/res/resources.h"
#include "platform/res/template.h"
#include "platform/runtime/app_paths.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/event_system.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

void EmptyFrame(benchmark::State& state) {
  platform::Runtime runtime;
  for (auto _ : state) runtime.RunFrame(kStep);
}
BENCHMARK(EmptyFrame);

void FullBoardFrame(benchmark::State& state) {
  std::string home = (std::filesystem::temp_directory_path() / "tarnvale-bench-XXXXXX").string();
  if (!mkdtemp(home.data())) {
    state.SkipWithError("cannot make a temporary home");
    return;
  }
  platform::SetPrivateDataDirectory(home);
  game::SaveDataCom::DiscardInstance();
  platform::Resources::SetDataRoot(std::string(TARNVALE_SOURCE_DIR) + "/data");
  app::RegisterGameComponents(platform::ComponentRegistry::Global());
  {
    platform::Runtime runtime;
    platform::Node::Create("SaveManager")->AddComponent<game::SaveManagerCom>();
    platform::Node::Create("GameManager")->AddComponent<game::GameManager>();
    platform::EventSystem::Current();
    game::SaveDataCom& save = game::SaveDataCom::Instance();
    save.PlayerLevel = 17;
    save.MaxGunLevel = 40;
    save.PlantList = std::vector<std::optional<game::PlantSaveData>>(20);
    for (int slot = 0; slot < 19; ++slot) {
      // High levels hold long caps, so every unit keeps accruing.
      (*save.PlantList)[static_cast<size_t>(slot)] = game::PlantSaveData(slot == 18 ? 20 : 20 + slot);
    }
    platform::InstallPackagedScreens(runtime.Scenes());
    runtime.Scenes().LoadScene("demo");
    for (int i = 0; i < 3; ++i) runtime.RunFrame(kStep);
    game::ComEventCenter::Broadcast(game::ComEventTypeEnum::AddItem, 3, 4);
    // Past the hint hand's five-second wait; the video box vanishes after 15 s
    // and is dropped again whenever it has gone.
    for (int i = 0; i < 6 * 60; ++i) runtime.RunFrame(kStep);
    game::BowsManager* bows = game::ComposeGameController::Instance()->bowsManager.Get();
    for (auto _ : state) {
      runtime.RunFrame(kStep);
      state.PauseTiming();
      if (bows->GetNode()->GetComponentsInChildren<game::BoxScript>().empty()) {
        game::ComEventCenter::Broadcast(game::ComEventTypeEnum::AddItem, 3, 4);
      }
      state.ResumeTiming();
    }
    state.counters["units"] = static_cast<double>(bows->Units().size());
    state.counters["hand"] = bows->isContinue ? 1 : 0;
  }
  game::SaveDataCom::DiscardInstance();
  std::error_code ignored;
  std::filesystem::remove_all(home, ignored);
}
BENCHMARK(FullBoardFrame);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double empty = reporter.Time("EmptyFrame");
  const double board = reporter.Time("FullBoardFrame");
  if (empty > 0 && board > 0) {
    std::printf("empty frame: %.0f ns; full board: %.0f ns; ratio %.0f\n", empty, board, board / empty);
  }
  benchmark::Shutdown();
  return 0;
}
