#pragma once
// The game of one runtime: every service the game keeps outside its screen
// objects, owned by one object that lives in the runtime's extension slot.
// Members are made in the order they are declared and go in reverse; the
// services of the folders above core (board, panels, ads) are parts made in
// the order the application asks for them (app::MakeGameContext) and go
// before the core's own, newest first.
//
// A fresh runtime is a fresh game: its bus has no listeners, it has no
// player record until the save manager is made (the game makes it first,
// app::StartGame), its seams are unconnected until the application connects
// them. Reached through the runtime whose frame is running
// (GameContext::Current()); a runtime the application did not set up (a test
// of one piece) makes an unconnected context on first use.

#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/com_event_center.h"
#include "core/effect_player_pool.h"
#include "core/rewarded_video_source.h"
#include "core/save_data_com.h"
#include "core/tables/property_manager.h"
#include "platform/runtime/seam.h"

namespace platform {
class Runtime;
}

namespace game {

class GameContext {
 public:
  GameContext() = default;
  ~GameContext();
  GameContext(const GameContext&) = delete;
  GameContext& operator=(const GameContext&) = delete;

  // The context of the current runtime.
  static GameContext& Current();
  static GameContext& Of(platform::Runtime& runtime);

  // The part of type T (a service of a folder above core), made with T() on
  // first use and kept until the context goes.
  template <class T>
  T& Part() {
    const std::type_index key(typeid(T));
    for (auto& [type, part] : parts_) {
      if (type == key) return *static_cast<T*>(part.get());
    }
    auto made = std::make_shared<T>();
    T& part = *made;
    parts_.emplace_back(key, std::move(made));
    return part;
  }

  // In the order they are made.
  ComEventCenter::EventTable events;
  // Where the core's labels read their language texts; until connected a key reads as itself.
  platform::Seam<std::string(const std::string&)> languageTexts{"core.languageTexts",
                                                                [](const std::string& key) { return key; }};
  // Shows the floating "no advert" tip.
  platform::Seam<void()> noAdvertTip{"core.noAdvertTip"};
  // Shows the language text of a key in a tip that stays until the player taps it.
  platform::Seam<void(const std::string&)> stayingTip{"core.stayingTip"};
  // The ad player the routines that wait for a video ask; null means none now.
  platform::Seam<IRewardedVideoSource*()> rewardedVideoSource{"core.rewardedVideoSource"};
  // The pool ComAudio takes its sound players from; null means its own.
  platform::Seam<EffectPlayerPool*()> effectPlayerPool{"core.effectPlayerPool"};
  PropertyManager properties;
  // The screen the loading screen loads next (GameManager::sceneName).
  std::string sceneName = "demo";
  // The player state, loaded by SaveManagerCom when it is made.
  std::unique_ptr<SaveDataCom> saveData;

 private:
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> parts_;
};

}  // namespace game
