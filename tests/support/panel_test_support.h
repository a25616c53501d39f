#pragma once
// The game's start-up pieces that panels and tips lean on, for one test: a
// private data directory, the packaged data files, a runtime, the save
// manager, an empty event bus and the component types.

#include <filesystem>
#include <string>

#include "app/game_registration.h"
#include "core/com_event_center.h"
#include "core/save_manager_com.h"
#include "platform/res/component_registry.h"
#include "platform/res/resources.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "support/temp_home.h"

namespace game::testing {

// Points the packaged data at a directory while it lives.
class DataRootFor {
 public:
  explicit DataRootFor(const std::filesystem::path& root) : previous_(platform::Resources::DataRoot()) {
    platform::Resources::SetDataRoot(root);
  }
  ~DataRootFor() { platform::Resources::SetDataRoot(previous_); }
  DataRootFor(const DataRootFor&) = delete;
  DataRootFor& operator=(const DataRootFor&) = delete;

 private:
  std::filesystem::path previous_;
};

inline std::filesystem::path PackagedData() { return std::filesystem::path(TARNVALE_SOURCE_DIR) / "data"; }

class GameStart {
 public:
  explicit GameStart(const std::filesystem::path& data = PackagedData()) : data_(data) {
    app::RegisterGameComponents(platform::ComponentRegistry::Global());
    platform::Node::Create("SaveManager")->AddComponent<SaveManagerCom>();
  }
  platform::Runtime& Runtime() { return runtime_; }
  // `frames` frames of `seconds` each.
  void Step(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) runtime_.RunFrame(seconds);
  }

 private:
  TempHome home_;
  DataRootFor data_;
  platform::Runtime runtime_;
};

}  // namespace game::testing
