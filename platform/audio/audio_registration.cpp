/*
 * Makes AudioSource available to the template loader under the name "AudioSource".
 */
#include "platform/audio/audio_registration.h"

#include "platform/audio/audio_clip_codec.h"
#include "platform/audio/audio_source.h"
#include "platform/res/component_registry.h"

namespace platform {

void RegisterAudioComponents(ComponentRegistry& registry) { registry.Register<AudioSource>("AudioSource"); }

}  // namespace platform
