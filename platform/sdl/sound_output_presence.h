#pragma once
// Whether the machine has anything SDL could play sound on: a sound card's
// device (ALSA, OSS), a sound server's socket (PulseAudio, PipeWire, sndio),
// an ALSA configuration (which may route elsewhere), or a driver named in
// SDL_AUDIODRIVER. With none, starting SDL's audio only to fail costs its
// stop, which waits out ALSA's device watcher (up to a tenth of a second).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct SoundOutputPlaces {
  std::filesystem::path root = "/";  // where /dev, /etc and /tmp are
  std::optional<std::filesystem::path> home;
  std::function<std::optional<std::string>(const char*)> environment;  // a variable's value, if set
};

bool SoundOutputMayExist(const SoundOutputPlaces& places);
// The running machine's places.
SoundOutputPlaces ThisMachine();

}  // namespace platform
