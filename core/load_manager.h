#pragma once
// The loading screen: 0.1 s after it starts it loads GameManager::sceneName
// in the background with activation held, and every frame moves the progress
// figure in ProgressSliderText (loading_figure.h). When the figure is exactly
// 100 the new screen may activate; it replaces every screen object not kept
// at the end of that frame, so it shows one frame after "100.00%".

#include <memory>

#include "platform/runtime/field_list.h"
#include "platform/runtime/scene_manager.h"
#include "platform/ui/text.h"

namespace game {

class LoadManager : public platform::Component {
 public:
  platform::Ref<platform::Text> ProgressSliderText;
  float nowProcess = 0;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("ProgressSliderText", &LoadManager::ProgressSliderText),
                               platform::FieldOf("nowProcess", &LoadManager::nowProcess));
  }

  void Start() override;
  void Update() override;

  // The load under way, or null before it starts and after activation.
  const std::shared_ptr<platform::ScreenLoad>& RunningLoad() const { return load_; }

 private:
  platform::Sequence BeginLoad();

  std::shared_ptr<platform::ScreenLoad> load_;
};

}  // namespace game
