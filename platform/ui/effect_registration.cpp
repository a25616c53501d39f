#include "platform/ui/effect_registration.h"

#include "platform/res/component_registry.h"
#include "platform/ui/animator.h"
#include "platform/ui/effect_field_codecs.h"
#include "platform/ui/graphic_registration.h"
#include "platform/ui/material_properties.h"
#include "platform/ui/particle_effect.h"

namespace platform {

void RegisterEffectComponents(ComponentRegistry& registry) {
  RegisterGraphic<ParticleEffect>(registry, "ParticleEffect")
      .Field("sprite", &ParticleEffect::sprite)
      .Field("burst_count", &ParticleEffect::burst_count)
      .Field("rate_over_time", &ParticleEffect::rate_over_time)
      .Field("lifetime", &ParticleEffect::lifetime)
      .Field("start_speed", &ParticleEffect::start_speed)
      .Field("direction", &ParticleEffect::direction)
      .Field("cone_angle", &ParticleEffect::cone_angle)
      .Field("gravity", &ParticleEffect::gravity)
      .Field("start_size", &ParticleEffect::start_size)
      .Field("end_size", &ParticleEffect::end_size)
      .Field("start_color", &ParticleEffect::start_color)
      .Field("end_color", &ParticleEffect::end_color)
      .Field("duration", &ParticleEffect::duration)
      .Field("looping", &ParticleEffect::looping)
      .Field("play_on_awake", &ParticleEffect::play_on_awake)
      .Field("world_space", &ParticleEffect::world_space)
      .Field("max_particles", &ParticleEffect::max_particles);
  registry.Register<Animator>("Animator")
      .Field("states", &Animator::states)
      .Field("transitions", &Animator::transitions)
      .Field("default_state", &Animator::default_state)
      .Field("speed", &Animator::speed);
  registry.Register<MaterialProperties>("MaterialProperties")
      .Field("material_name", &MaterialProperties::material_name)
      .Field("floats", &MaterialProperties::floats)
      .Field("colors", &MaterialProperties::colors);
}

}  // namespace platform
