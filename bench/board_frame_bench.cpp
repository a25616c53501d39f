// Frame cost of the merge board as the player sees it. The game starts
// headless from "StartScene" with the save of a player past both guides
// whose 20 slots are all open; the loading screen leads to "demo", which
// opens on the weather screen, and the garden button opens the board. Two
// boards, since a box needs a free slot: all 20 slots holding units that
// accrue, and 19 units with a video box on the last slot (falling again
// whenever the last one has gone, or the game's own box falling into its
// place); and, for comparison, the same game still
// on the weather screen. A headless frame builds no draw list unless one is
// asked for; the last case asks for it every frame, as a window's frame in
// which something moved builds it. Before any
// timing the board must really hold its units, the box, the coin-collecting
// hand and the drawn head-up display, or the benchmark stops with the reason.
// Prints each frame's time and its share of a 60 fps frame, and how much of
// the draw list the board and the weather screen account for.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench/drawn_nodes.h"
#include "bench/full_board_save.h"
#include "bench/headless_game.h"
#include "bench/recording_reporter.h"
#include "board/bows_manager.h"
#include "board/box_script.h"
#include "board/compose_game_controller.h"
#include "board/drag_hand.h"
#include "board/draggable.h"
#include "board/spaces_manager.h"
#include "core/com_event_center.h"
#include "core/panel_manager.h"
#include "core/save_data_com.h"
#include "mainscreen/compose_ui_manager.h"
#include "weather/weather_getter.h"
#include "weather/weather_panel.h"

namespace {

constexpr const char* kGardenButton = "WeatherPanel/Top/btn_Garden";
constexpr double kFrameBudgetUs = 1e6 / 60;
constexpr int kSlots = bench::kBoardSlots;
// The video box: it bounces on its slot and vanishes 15 s later.
constexpr int kVideoBox = 4;
// Frames timed per case, ten minutes of game time: a fixed count, since the
// units accrue only until their storage is full (the lowest unit's cap is
// some 25 minutes) and a count the library picked from the frame's speed
// would run a faster frame past it.
constexpr int kMeasuredFrames = 36000;

struct FrameCase {
  const char* name;
  int units;
  bool box;               // a box on the slot the units leave free
  bool gardenShown;       // false: the weather screen before the garden button
  bool drawList = false;  // each frame's draw list built too, as a window builds it
};

constexpr FrameCase kWeatherScreen{"WeatherScreenFrame", kSlots, false, false};
constexpr FrameCase kTwentyUnits{"FullBoardFrame/20_units", kSlots, false, true};
constexpr FrameCase kUnitsAndBox{"FullBoardFrame/19_units_and_box", kSlots - 1, true, true};
constexpr FrameCase kUnitsDrawn{"BoardFrameAndDrawList/20_units", kSlots, false, true, true};

// The game of one case, brought to the frame to measure and kept across the
// benchmark's runs.
class MeasuredGame {
 public:
  explicit MeasuredGame(const FrameCase& shape)
      : shape_(shape), game_([&shape](game::SaveDataCom& save) { bench::ShapeFullBoard(save, shape.units); }) {
    problem_ = Open();
  }

  const FrameCase& Case() const { return shape_; }
  bench::HeadlessGame& Game() { return game_; }

  // Why the frame is not the one to measure, or nothing.
  std::optional<std::string> Problem() {
    if (problem_) return problem_;
    return shape_.gardenShown ? CheckBoard() : CheckWeatherScreen();
  }

  // False when the box has gone (opened or expired).
  bool BoxStays() const { return box_.Get() != nullptr; }
  // A box on the board again: one the game dropped itself, or a video box
  // on the free slot. False when there is neither.
  bool KeepBox() {
    if (FindBox()) return true;
    const game::SpacesManager* spaces = Spaces();
    if (!spaces || spaces->GetUnoccupied().empty()) return false;
    game::ComEventCenter::Broadcast<game::ComEventTypeEnum::AddItem>(game::SaveDataCom::Instance().MaxGunLevel - 1,
                                                                     kVideoBox);
    return FindBox();
  }

  // Figures of the last frame's draw list.
  size_t DrawCommands() const { return bench::DrawnNodes(game_.LastFrame()).Commands(); }
  size_t BoardCommands() const {
    return bench::DrawnNodes(game_.LastFrame()).CommandsUnder(Controller() ? Controller()->GetNode() : nullptr);
  }
  size_t WeatherCommands() {
    return bench::DrawnNodes(game_.LastFrame()).CommandsUnder(Weather() ? Weather()->GetNode() : nullptr);
  }
  bool HintHandMoving() const { return Bows() && Bows()->isContinue; }

 private:
  static game::ComposeGameController* Controller() { return game::ComposeGameController::Instance(); }
  static game::BowsManager* Bows() { return Controller() ? Controller()->bowsManager.Get() : nullptr; }
  static game::SpacesManager* Spaces() { return Controller() ? Controller()->spacesManager.Get() : nullptr; }
  game::WeatherPanel* Weather() { return game_.Runtime().Scenes().FindObjectOfType<game::WeatherPanel>(true); }
  // The boxes on the board: those landed on their slots and those still
  // falling onto one (a box falls on the drop layer and lands on the units').
  static std::vector<game::BoxScript*> Boxes() {
    std::vector<game::BoxScript*> boxes = Bows()->GetNode()->GetComponentsInChildren<game::BoxScript>(true);
    if (platform::Node* falling = Bows()->fallLayer.Get()) {
      for (game::BoxScript* box : falling->GetComponentsInChildren<game::BoxScript>(true)) boxes.push_back(box);
    }
    return boxes;
  }

  bool FindBox() {
    const std::vector<game::BoxScript*> boxes = Boxes();
    box_ = boxes.empty() ? nullptr : boxes.front();
    return !boxes.empty();
  }

  // The forecast has come and the weather screen draws it.
  std::optional<std::string> WeatherProblem() {
    const game::WeatherGetter* getter = game::WeatherGetter::ExistingInstance();
    if (!getter || !getter->Received24H || !getter->Received15D || !getter->ReceivedAir) {
      return "the forecast has not come (is the stand-in service answering?)";
    }
    game::WeatherPanel* panel = Weather();
    const bench::DrawnNodes drawn(game_.LastFrame());
    if (!panel || !drawn.Drawn(panel->GetNode())) return "the weather screen is not drawn";
    if (drawn.Drawn(panel->LoadImage.Get())) return "the weather screen still shows its loading picture";
    return std::nullopt;
  }

  // The player's way in: the weather with its forecast, then the garden
  // button; the box falls and the merge hint waits its five seconds.
  std::optional<std::string> Open() {
    if (!game_.WaitFor([this] { return !WeatherProblem(); }, 30)) return WeatherProblem();
    if (!shape_.gardenShown) {
      game_.Driver().Advance(6);
      return std::nullopt;
    }
    game_.Driver().Click(kGardenButton);
    // The saved units are placed as the board starts; what the checks count
    // is those, before the game's own gift boxes could fill any slot.
    game_.Driver().Advance(1);
    if (!Bows()) return "the garden button did not bring up the board";
    if (shape_.box && !KeepBox()) return "no box could be dropped on the free slot";
    game_.Driver().Advance(6);
    if (shape_.box && !BoxStays() && !KeepBox()) return "the box left the board and none could follow it";
    return std::nullopt;
  }

  std::optional<std::string> CheckGuidesDone() {
    const game::SaveDataCom& save = game::SaveDataCom::Instance();
    if (!save.CombineGuide || !save.WeatherGuide) return "the save does not have both guides done";
    game::WeatherPanel* panel = Weather();
    if (panel && bench::DrawnNodes(game_.LastFrame()).Drawn(panel->Guide_Weather.Get())) {
      return "the weather guide is still shown";
    }
    return std::nullopt;
  }

  std::optional<std::string> CheckWeatherScreen() {
    if (auto problem = CheckGuidesDone()) return problem;
    if (auto problem = WeatherProblem()) return problem;
    if (BoardCommands() != 0) return "the board is drawn before the garden button was pressed";
    return std::nullopt;
  }

  std::optional<std::string> CheckBoard() {
    if (auto problem = CheckGuidesDone()) return problem;
    game::BowsManager* bows = Bows();
    game::SpacesManager* spaces = Spaces();
    if (!bows || !spaces) return "there is no board controller with its slots and units";
    if (spaces->SpaceList.size() != static_cast<size_t>(kSlots)) return "the board does not have its 20 slots";
    for (const game::DroppableSpace* slot : spaces->SpaceList) {
      if (slot->isLocked) return "slot " + slot->GetNode()->name + " is locked";
      if (!slot->isOccupied) return "slot " + slot->GetNode()->name + " is empty";
    }

    const bench::DrawnNodes drawn(game_.LastFrame());
    const std::vector<game::Draggable*> units = bows->Units();
    if (units.size() != static_cast<size_t>(shape_.units)) {
      return "the board holds " + std::to_string(units.size()) + " units, not " + std::to_string(shape_.units);
    }
    std::set<const game::DroppableSpace*> held;
    for (const game::Draggable* unit : units) {
      held.insert(unit->currentOccupiedSpace.Get());
      const std::string level = std::to_string(unit->Plant.Id + 1);
      if (!unit->IsAccruing()) return "a unit of level " + level + " no longer accrues";
      if (!drawn.Drawn(unit->GetNode())) return "a unit of level " + level + " is not drawn";
    }
    if (held.size() != units.size()) return "two units stand on one slot";

    const std::vector<game::BoxScript*> boxes = Boxes();
    if (shape_.box && (boxes.size() != 1 || !drawn.Drawn(boxes.front()->GetNode()))) {
      return "the board shows " + std::to_string(boxes.size()) + " boxes, not the one on its free slot";
    }
    if (!shape_.box && !boxes.empty()) return "a box stands on a board that should be all units";

    const game::DragHand* hand = game_.Runtime().Scenes().FindObjectOfType<game::DragHand>();
    if (!hand || !drawn.Drawn(hand->GetNode())) return "the coin-collecting hand is not on the board";

    const game::ComposeUIManager* hud = game_.Runtime().Scenes().FindObjectOfType<game::ComposeUIManager>();
    if (!hud) return "the head-up display is not up";
    // The income and speed texts sit in the income box, which opens on a press only.
    for (const platform::Ref<platform::Text>* label :
         {&hud->text_Gold, &hud->text_Diamond, &hud->text_Level, &hud->text_BuyMoney, &hud->text_Money}) {
      if (!drawn.ShowsItsText(label->Get())) {
        const platform::Text* text = label->Get();
        return "the head-up display does not draw " + (text ? text->GetNode()->name : std::string("a counter"));
      }
    }
    if (drawn.Drawn(hud->Guide.Get())) return "the merge guide is still shown";

    const game::PanelManager* panels = game::PanelManager::ExistingInstance();
    if (!panels) return "there is no panel manager";
    const auto reward = panels->panelDict.find(game::ComPanelType::RewardPanel);
    if (reward == panels->panelDict.end() || !reward->second.Get())
      return "the main screen did not make the reward panel";
    return std::nullopt;
  }

  FrameCase shape_;
  bench::HeadlessGame game_;
  std::optional<std::string> problem_;
  platform::Ref<game::BoxScript> box_;
};

// One game at a time, kept while the benchmark library runs the same
// benchmark again with more iterations.
std::unique_ptr<MeasuredGame>& CurrentGame() {
  static std::unique_ptr<MeasuredGame> current;
  return current;
}

MeasuredGame& GameFor(const FrameCase& shape) {
  std::unique_ptr<MeasuredGame>& current = CurrentGame();
  if (!current || std::string_view(current->Case().name) != shape.name) {
    current.reset();
    current = std::make_unique<MeasuredGame>(shape);
  }
  return *current;
}

void Stop(benchmark::State& state, const FrameCase& shape, const std::string& problem) {
  std::fprintf(stderr, "%s: %s\n", shape.name, problem.c_str());
  state.SkipWithError(problem.c_str());
}

void Frames(benchmark::State& state, const FrameCase& shape) {
  MeasuredGame* started = nullptr;
  try {
    started = &GameFor(shape);
  } catch (const std::exception& error) {
    return Stop(state, shape, std::string("the game did not start: ") + error.what());
  }
  MeasuredGame& measured = *started;
  if (std::optional<std::string> problem = measured.Problem()) return Stop(state, shape, *problem);
  bench::HeadlessGame& game = measured.Game();
  int boxFalls = 0;
  for (auto _ : state) {
    game.RunFrame();
    if (shape.drawList) benchmark::DoNotOptimize(game.LastFrame().Commands().size());
    if (shape.box && !measured.BoxStays()) {
      state.PauseTiming();
      const bool kept = measured.KeepBox();
      ++boxFalls;
      state.ResumeTiming();
      if (!kept) {
        Stop(state, shape, "the box left the board and none could follow it");
        break;
      }
    }
  }
  if (state.error_occurred()) return;
  if (std::optional<std::string> problem = measured.Problem()) return Stop(state, shape, "after the run, " + *problem);
  state.counters["draws"] = static_cast<double>(measured.DrawCommands());
  state.counters["board_draws"] = static_cast<double>(measured.BoardCommands());
  state.counters["weather_draws"] = static_cast<double>(measured.WeatherCommands());
  if (shape.gardenShown) state.counters["hint_hand"] = measured.HintHandMoving() ? 1 : 0;
  if (shape.box) state.counters["box_falls"] = boxFalls;
}

void PrintFigures(const RecordingReporter& reporter, const FrameCase& shape) {
  const double real = reporter.Time(shape.name);
  if (real <= 0) return;
  std::printf(
      "%s: %.0f us a frame %s (CPU %.0f us), %.1f%% of a 60 fps frame; %.0f draw commands: %.0f of the "
      "board, %.0f of the weather screen%s\n",
      shape.name, real, shape.gardenShown ? "with the board shown" : "on the weather screen",
      reporter.CpuTime(shape.name), 100 * real / kFrameBudgetUs, reporter.Counter(shape.name, "draws"),
      reporter.Counter(shape.name, "board_draws"), reporter.Counter(shape.name, "weather_draws"),
      shape.gardenShown ? " underneath" : "");
  const double weather = reporter.Time(kWeatherScreen.name);
  if (shape.gardenShown && weather > 0) {
    std::printf("  the board adds %.0f us to the weather screen's %.0f us\n", real - weather, weather);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const std::vector<const FrameCase*> cases = {&kWeatherScreen, &kTwentyUnits, &kUnitsAndBox, &kUnitsDrawn};
  for (const FrameCase* shape : cases) {
    benchmark::RegisterBenchmark(shape->name, [shape](benchmark::State& state) { Frames(state, *shape); })
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(kMeasuredFrames);
  }
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  CurrentGame().reset();
  for (const FrameCase* shape : cases) PrintFigures(reporter, *shape);
  benchmark::Shutdown();
  return reporter.AnyError() ? 1 : 0;
}
