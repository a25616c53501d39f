#pragma once
// Two ways to change screen by name.

#include <memory>
#include <string>

#include "platform/runtime/scene_manager.h"

namespace game {

class LoadAsyncScene {
 public:
  // Starts loading the screen with activation held. When `Waittime` is not
  // 0, `Waittime` seconds later the screen is activated if its loading has
  // finished by then (otherwise it stays held). Returns the load.
  static std::shared_ptr<platform::ScreenLoad> AsynLoadScene(const std::string& scenename, float Waittime);
  // Logs the name at error level and changes screen at the end of this frame.
  static void DirectLoadScene(const std::string& scenename);
};

}  // namespace game
