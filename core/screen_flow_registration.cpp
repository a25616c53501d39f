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
namespace {

// A member of a base class as a member of T, so the builder's field type
// deduction sees T.
template <class T, class V, class Base>
V T::*AsMemberOf(V Base::*member) {
  return static_cast<V T::*>(member);
}

}  // namespace

void RegisterScreenFlowComponents(platform::ComponentRegistry& registry) {
  registry.Register<SwitchScene>("SwitchScene");
  registry.Register<LoadManager>("LoadManager")
      .Field("ProgressSliderText", &LoadManager::ProgressSliderText)
      .Field("nowProcess", &LoadManager::nowProcess);
  registry.Register<ResourceMananger>("ResourceMananger");
  registry.Register<Resource>("Resource").Field("HeadIcon", &Resource::HeadIcon).Field("Particles", &Resource::Particles);
  registry.Register<ObjectPool>("ObjectPool");
  registry.Register<DontDestroy>("DontDestroy");
  registry.Register<DestroySelf>("DestroySelf");
  registry.Register<LoadingRotate>("LoadingRotate");

  using platform::ScrollView;
  registry.Register<SubScroll>("SubScroll")
      .Field("content", AsMemberOf<SubScroll>(&ScrollView::content))
      .Field("viewport", AsMemberOf<SubScroll>(&ScrollView::viewport))
      .Field("horizontal", AsMemberOf<SubScroll>(&ScrollView::horizontal))
      .Field("vertical", AsMemberOf<SubScroll>(&ScrollView::vertical))
      .Field("movementType", AsMemberOf<SubScroll>(&ScrollView::movementType))
      .Field("elasticity", AsMemberOf<SubScroll>(&ScrollView::elasticity))
      .Field("inertia", AsMemberOf<SubScroll>(&ScrollView::inertia))
      .Field("decelerationRate", AsMemberOf<SubScroll>(&ScrollView::decelerationRate))
      .Field("routeToParent", &SubScroll::routeToParent);
  registry.Register<SetTextValue>("SetTextValue").Field("TextK_V", &SetTextValue::TextK_V);

  using platform::Image;
  registry.Register<SliderBlood>("SliderBlood")
      .Field("color", AsMemberOf<SliderBlood>(&platform::Graphic::color))
      .Field("raycast_target", AsMemberOf<SliderBlood>(&platform::Graphic::raycast_target))
      .Field("sprite", AsMemberOf<SliderBlood>(&Image::sprite))
      .Field("texture_window", AsMemberOf<SliderBlood>(&Image::texture_window))
      .Field("preserve_aspect", AsMemberOf<SliderBlood>(&Image::preserve_aspect))
      .Field("fill_method", AsMemberOf<SliderBlood>(&Image::fill_method))
      .Field("fill_origin", AsMemberOf<SliderBlood>(&Image::fill_origin))
      .Field("fill_amount", AsMemberOf<SliderBlood>(&Image::fill_amount))
      .Field("Slider", &SliderBlood::Slider);
  registry.Register<EventTriggleList>("EventTriggleList");
  registry.Register<WaitSomeTimeChangeSelfName>("WaitSomeTimeChangeSelfName")
      .Field("time", &WaitSomeTimeChangeSelfName::time);
}

}  // namespace game
