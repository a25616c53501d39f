/*
 * Ties the effect component classes to the type names the registry knows them by, with the codecs
 * for effect value types included alongside.
 */
#include "platform/ui/effect_registration.h"

#include "platform/res/component_registry.h"
#include "platform/ui/animator.h"
#include "platform/ui/effect_field_codecs.h"
#include "platform/ui/material_properties.h"
#include "platform/ui/particle_effect.h"

namespace platform {

void RegisterEffectComponents(ComponentRegistry& registry) {
  registry.Register<ParticleEffect>("ParticleEffect");
  registry.Register<Animator>("Animator");
  registry.Register<MaterialProperties>("MaterialProperties");
}

}  // namespace platform
