/*
 * Stores the target scene's name before requesting the loading screen, so it is already set when
 * loading begins.
 */
#include "core/switch_scene.h"

#include "core/game_manager.h"
#include "platform/runtime/runtime.h"

namespace game {

void SwitchScene::Start() {
  GameManager::sceneName() = kGameScreen;
  platform::Runtime::Current().Scenes().LoadScene(kLoadingScreen, platform::SceneManager::LoadMode::Additive);
}

}  // namespace game
