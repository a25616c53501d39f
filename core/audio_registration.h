#pragma once
// Registers the game's audio components with the template loader: ComAudio.

namespace platform {
class ComponentRegistry;
}

namespace game {

void RegisterAudioGameComponents(platform::ComponentRegistry& registry);

}  // namespace game
