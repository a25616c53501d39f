#pragma once
// Registers the audio components with the template loader: AudioSource with
// its fields "clip", "loop", "volume" and "playOnAwake".

namespace platform {

class ComponentRegistry;

void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace platform
