#pragma once
// The "demo" screen with its head-up display: the board fixture plus the
// main screen controller and presses on its buttons.

#include <string>

#include "board_scene_fixture.h"
#include "mainscreen/compose_ui_manager.h"
#include "platform/runtime/scene_manager.h"

namespace game {

class MainScreenScene : public BoardScene {
 protected:
  void LoadScreen() {
    LoadBoard();
    ui = runtime.Scenes().FindObjectOfType<ComposeUIManager>();
    ASSERT_NE(ui, nullptr);
  }
  // A finger down and up on a head-up display element.
  void Press(const std::string& path) {
    driver.Down("Canvas/MainUI/" + path);
    driver.Up("Canvas/MainUI/" + path);
  }
  std::string TextOf(const platform::Ref<platform::Text>& text) const { return text.Get() ? text->text : "<none>"; }

  ComposeUIManager* ui = nullptr;
};

}  // namespace game
