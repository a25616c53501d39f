/*
 * Ties the name "ComAudio" to the component class it stands for.
 */
#include "core/audio_registration.h"

#include "core/com_audio.h"
#include "platform/res/component_registry.h"

namespace game {

void RegisterAudioGameComponents(platform::ComponentRegistry& registry) { registry.Register<ComAudio>("ComAudio"); }

}  // namespace game
