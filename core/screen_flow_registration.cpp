/*
 * Gives the template loader the C++ class behind each component name, with one Register call per
 * class on the registry passed in. The strings stand apart from the class names, so renaming a
 * class does not change the name a template has to write; both sides share spellings such as
 * ResourceMananger and EventTriggleList. No state is kept here, so a second registry needs a call
 * of its own.
 */
#include "core/screen_flow_registration.h"

#include "core/destroy_self.h"
#include "core/dont_destroy.h"
#include "core/event_triggle_list.h"
#include "core/load_manager.h"
#include "core/loading_rotate.h"
#include "core/object_pool.h"
#include "core/resource.h"
#include "core/resource_mananger.h"
#include "core/set_text_value.h"
#include "core/slider_blood.h"
#include "core/sub_scroll.h"
#include "core/switch_scene.h"
#include "core/wait_some_time_change_self_name.h"
#include "platform/res/component_registry.h"
#include "platform/ui/ui_field_codecs.h"

namespace game {
void RegisterScreenFlowComponents(platform::ComponentRegistry& registry) {
  registry.Register<SwitchScene>("SwitchScene");
  registry.Register<LoadManager>("LoadManager");
  registry.Register<ResourceMananger>("ResourceMananger");
  registry.Register<Resource>("Resource");
  registry.Register<ObjectPool>("ObjectPool");
  registry.Register<DontDestroy>("DontDestroy");
  registry.Register<DestroySelf>("DestroySelf");
  registry.Register<LoadingRotate>("LoadingRotate");

  registry.Register<SubScroll>("SubScroll");
  registry.Register<SetTextValue>("SetTextValue");

  registry.Register<SliderBlood>("SliderBlood");
  registry.Register<EventTriggleList>("EventTriggleList");
  registry.Register<WaitSomeTimeChangeSelfName>("WaitSomeTimeChangeSelfName");
}

}  // namespace game
