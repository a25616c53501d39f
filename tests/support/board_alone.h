#pragma once
// The game screen opens on the weather, which fetches the forecast and hides
// the board. Tests of the board alone switch the weather screen off as soon
// as "demo" is attached, before its first frame: it then fetches nothing, and
// the board it hid when the board was made is put back on show.

#include <string>

#include "platform/runtime/node.h"
#include "platform/runtime/scene_manager.h"

namespace testsupport {

inline void KeepWeatherScreenOff(platform::SceneManager& scenes) {
  scenes.OnSceneLoaded([&scenes](const std::string&) {
    if (platform::Node* weather = scenes.FindNode("WeatherPanel")) weather->SetActive(false);
    // The weather put the garden behind itself when the garden was made.
    if (platform::Node* garden = scenes.FindNode("Canvas")) garden->SetShown(true);
  });
}

}  // namespace testsupport
