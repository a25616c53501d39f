/*
 * Changes screens by name, either directly or through a held load that a timer may release.
 */
#include "core/load_async_scene.h"

#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tween.h"

namespace game {

std::shared_ptr<platform::ScreenLoad> LoadAsyncScene::AsynLoadScene(const std::string& scenename, float Waittime) {
  auto load = platform::Runtime::Current().Scenes().LoadSceneAsync(scenename);
  load->SetAllowActivation(false);
  if (Waittime != 0) {
    // A timeline with no target: it outlives whatever screen asked for it.
    platform::TweenSequence::Create().AppendInterval(Waittime).AppendCallback([load] {
      // Checked once, when the timer fires: a load still at 0.8 then stays held until the holder
      // of the returned load allows activation. The captured pointer keeps the load alive until
      // this point.
      if (!load->Failed() && load->Progress() >= 0.9f) load->SetAllowActivation(true);
    });
  }
  return load;
}

void LoadAsyncScene::DirectLoadScene(const std::string& scenename) {
  platform::Log::Error(scenename);
  platform::Runtime::Current().Scenes().LoadScene(scenename);
}

}  // namespace game
