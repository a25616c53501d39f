/*
 * Looks for signs of a sound output without opening any device. ThisMachine collects the places to
 * look in, and SoundOutputMayExist checks them in turn, environment variables first and then
 * files, stopping at the first hit. Because the places are passed in, another root, home or
 * environment can stand in for the real ones.
 */
#include "platform/sdl/sound_output_presence.h"

#include <cstdlib>
#include <string_view>
#include <system_error>

namespace platform {
namespace {

bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  // The error_code form returns false instead of throwing when a path can't be examined.
  return std::filesystem::exists(path, error);
}

// An ALSA playback device node (pcmC<card>D<device>p).
bool HasAlsaPlayback(const std::filesystem::path& directory) {
  std::error_code error;
  // If the directory can't be opened, the iterator equals the end and the loop body never runs.
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
    const std::string name = entry.path().filename().string();
    // pcmC0D0p matches; the capture node pcmC0D0c does not.
    if (name.rfind("pcmC", 0) == 0 && !name.empty() && name.back() == 'p') return true;
  }
  return false;
}

}  // namespace

bool SoundOutputMayExist(const SoundOutputPlaces& places) {
  // Calling an empty std::function would throw, so a missing lookup counts as every variable being
  // unset.
  const auto variable = [&](const char* name) { return places.environment ? places.environment(name) : std::nullopt; };
  if (variable("SDL_AUDIODRIVER") || variable("AUDIODEV") || variable("PULSE_SERVER")) return true;
  const std::filesystem::path& root = places.root;
  if (HasAlsaPlayback(root / "dev/snd") || Exists(root / "dev/dsp") || Exists(root / "dev/audio")) return true;
  if (Exists(root / "etc/asound.conf") || (places.home && Exists(*places.home / ".asoundrc"))) return true;
  if (const auto runtime = variable("XDG_RUNTIME_DIR")) {
    // This path is used as it stands, not placed under root.
    const std::filesystem::path directory(*runtime);
    if (Exists(directory / "pulse/native") || Exists(directory / "pipewire-0")) return true;
  }
  // The system-wide PulseAudio socket and sndio's.
  return Exists(root / "run/pulse/native") || Exists(root / "var/run/pulse/native") || Exists(root / "tmp/sndio");
}

SoundOutputPlaces ThisMachine() {
  SoundOutputPlaces places;
  places.environment = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset.
    if (!value || !*value) return std::nullopt;
    return std::string(value);
  };
  if (const auto home = places.environment("HOME")) places.home = std::filesystem::path(*home);
  return places;
}

}  // namespace platform
