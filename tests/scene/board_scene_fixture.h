#pragma once
// The "demo" screen with its board, on a fresh private data directory, a
// manual wall clock and virtual frame time. A test shapes the player state
// in Prepare() before the screen is loaded, then drives it with the
// automation driver through the pointer event system.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/game_registration.h"
#include "board/board_services.h"
#include "board/bows_manager.h"
#include "board/box_script.h"
#include "board/compose_game_controller.h"
#include "board/draggable.h"
#include "board/droppable_space.h"
#include "board/spaces_manager.h"
#include "core/com_event_center.h"
#include "core/game_manager.h"
#include "core/save_data_com.h"
#include "core/save_manager_com.h"
#include "core/settings.h"
#include "platform/automation/automation_driver.h"
#include "platform/res/component_registry.h"
#include "platform/res/resources.h"
#include "platform/res/template.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/wall_clock.h"
#include "platform/ui/event_system.h"
#include "support/board_alone.h"
#include "support/temp_home.h"
#include "support/test_settings.h"

namespace game {

class BoardScene : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  BoardScene() : scoped_clock_(clock_) {}

  void SetUp() override {
    game::Settings::SetCurrent(testsupport::TestSettings());
    platform::Resources::SetDataRoot(std::string(TARNVALE_SOURCE_DIR) + "/data");
    app::RegisterGameComponents(platform::ComponentRegistry::Global());
    ConnectServices();
    platform::Node::Create("SaveManager")->AddComponent<SaveManagerCom>();
    platform::Node::Create("GameManager")->AddComponent<GameManager>();
    platform::EventSystem::Current();
  }

  // The board alone: the panels it opens are recorded, the video answer is `videoReady`.
  virtual void ConnectServices() {
    BoardServices::Current().pushPanel = [this](std::string_view kind) { panels.emplace_back(kind); };
    BoardServices::Current().isVideoReady = [this] { return videoReady; };
  }

  // The player state before the board is built; an empty board unless told.
  SaveDataCom& Save() { return SaveDataCom::Instance(); }
  void EmptyBoard() { Save().PlantList = std::vector<std::optional<PlantSaveData>>(20); }
  void PutUnit(int slot, int id, double heldSeconds = 0) {
    PlantSaveData plant(id);
    plant.ActivateTime = platform::DateTime::Now().AddSeconds(-heldSeconds);
    (*Save().PlantList)[static_cast<size_t>(slot)] = plant;
  }

  void LoadBoard() {
    platform::InstallPackagedScreens(runtime.Scenes());
    testsupport::KeepWeatherScreenOff(runtime.Scenes());
    runtime.Scenes().LoadScene("demo");
    driver.Frames(3);
    controller = ComposeGameController::Instance();
    ASSERT_NE(controller, nullptr);
    bows = controller->bowsManager.Get();
    spaces = controller->spacesManager.Get();
    ASSERT_NE(bows, nullptr);
    ASSERT_NE(spaces, nullptr);
  }

  // For the board's own tutorial rules: the merge guide's overlay, which would
  // take the drags first, is put away.
  void HideMergeGuideOverlay() {
    platform::Node* guide = runtime.Scenes().FindNode("Canvas/CombineGuide");
    ASSERT_NE(guide, nullptr);
    guide->SetActive(false);
  }

  std::string SlotPath(int slot) const { return "Canvas/Spaces/" + std::to_string(slot); }
  DroppableSpace* Slot(int slot) const { return spaces->SpaceList.at(static_cast<size_t>(slot)); }

  // The unit standing on a slot, or null; the newest one when merged units
  // still linger there.
  Draggable* UnitOn(int slot) const {
    const std::vector<Draggable*> units = bows->Units();
    for (auto unit = units.rbegin(); unit != units.rend(); ++unit) {
      if ((*unit)->currentOccupiedSpace.Get() == Slot(slot) && !(*unit)->isLevelUp && Slot(slot)->isOccupied) {
        return *unit;
      }
    }
    return nullptr;
  }
  size_t UnitCount() const { return bows->Units().size(); }
  // The boxes on the board, landed or still falling on the layer above the head-up display.
  std::vector<BoxScript*> Boxes() const {
    std::vector<BoxScript*> boxes = bows->GetNode()->GetComponentsInChildren<BoxScript>();
    if (platform::Node* falling = bows->fallLayer.Get()) {
      for (BoxScript* box : falling->GetComponentsInChildren<BoxScript>()) boxes.push_back(box);
    }
    return boxes;
  }
  std::optional<int> SavedId(int slot) {
    const auto& entry = Save().PlantList->at(static_cast<size_t>(slot));
    return entry ? std::optional<int>(entry->Id) : std::nullopt;
  }

  void Seconds(double seconds) { driver.Frames(static_cast<int>(seconds / kFrame + 0.5)); }

  TempHome home;
  platform::ManualWallClock clock_{platform::DateTime(2024, 5, 1, 12, 0, 0), platform::TimeSpan::FromHours(8)};
  platform::ScopedWallClock scoped_clock_;
  platform::Runtime runtime;
  platform::AutomationDriver driver{runtime, kFrame};
  std::vector<std::string> panels;
  bool videoReady = false;
  ComposeGameController* controller = nullptr;
  BowsManager* bows = nullptr;
  SpacesManager* spaces = nullptr;
};

}  // namespace game
