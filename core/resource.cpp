/*
 * Hands this component's picture and template lists to ResourceMananger at Awake.
 */
#include "core/resource.h"

#include "core/resource_mananger.h"
#include "platform/res/picture_folder.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

namespace game {

void Resource::Awake() {
  platform::Runtime::Current().Scenes().MarkSurvivor(GetNode());
  ResourceMananger* resources = ResourceMananger::Instance();
  resources->AddHeadIcon(HeadIcon);
  resources->AddParticles(Particles);
}

// Only fills the field; the pictures reach ResourceMananger when Awake runs, not from here.
void Resource::LoadHeadIcon() {
  HeadIcon = platform::LoadPictures("HeadIcon");
  platform::Log::Error("数据Load完成");
}

}  // namespace game
