#include "panels/guide_registration.h"

#include "panels/combine_guide.h"
#include "panels/guide_mask.h"
#include "panels/guide_target.h"
#include "panels/weather_guide.h"
#include "platform/res/component_registry.h"
#include "platform/ui/graphic_registration.h"
#include "platform/ui/ui_field_codecs.h"

namespace game {

void RegisterGuideComponents(platform::ComponentRegistry& registry) {
  platform::RegisterGraphic<GuideMask>(registry, "GuideMask")
      .Field("TargetItem", &GuideMask::TargetItem)
      .Field("IsRaycast", &GuideMask::IsRaycast);
  platform::RegisterGraphic<GuideTarget>(registry, "GuideTarget")
      .Field("sprite", platform::AsMemberOf<GuideTarget>(&platform::Image::sprite));
  registry.Register<CombineGuide>("CombineGuide")
      .Field("Setp1", &CombineGuide::Setp1)
      .Field("Setp2", &CombineGuide::Setp2)
      .Field("Setp3", &CombineGuide::Setp3)
      .Field("Finger1", &CombineGuide::Finger1)
      .Field("Finger2", &CombineGuide::Finger2)
      .Field("Btn_Setp3", &CombineGuide::Btn_Setp3);
  registry.Register<WeatherGuide>("WeatherGuide")
      .Field("Setp1", &WeatherGuide::Setp1)
      .Field("Setp2", &WeatherGuide::Setp2)
      .Field("Btn_Setp1", &WeatherGuide::Btn_Setp1)
      .Field("Finger1", &WeatherGuide::Finger1)
      .Field("Finger2", &WeatherGuide::Finger2);
}

}  // namespace game
