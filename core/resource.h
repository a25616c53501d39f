#pragma once
// The first screen's list of shared resources: when it is created it keeps
// itself across screen changes and registers its avatars and effect
// templates with ResourceMananger.

#include <vector>

#include "platform/res/picture.h"
#include "platform/res/template.h"
#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"

namespace game {

class Resource : public platform::Component {
 public:
  std::vector<platform::PictureRef> HeadIcon;
  std::vector<platform::TemplateRef> Particles;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("HeadIcon", &Resource::HeadIcon),
                               platform::FieldOf("Particles", &Resource::Particles));
  }

  void Awake() override;

  // Fills HeadIcon with every picture of the packaged folder "HeadIcon".
  void LoadHeadIcon();
};

}  // namespace game
