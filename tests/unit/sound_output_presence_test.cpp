/*
 * Checks SoundOutputMayExist against small imitation machines. Each case lists files and
 * environment variables; the test creates the files under a temporary root, points the lookup
 * there and compares the answer.
 */
#include "platform/sdl/sound_output_presence.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace platform {
namespace {

struct PresenceCase {
  const char* name;
  std::vector<std::string> files;  // under the machine's root
  std::map<std::string, std::string> environment;
  bool expected;
};

class SoundOutputPresenceTest : public ::testing::TestWithParam<PresenceCase> {};

TEST_P(SoundOutputPresenceTest, FindsWhatSdlCouldPlayOn) {
  const PresenceCase& c = GetParam();
  // The case name keeps the directories apart and also becomes the test's name, so it may hold
  // only letters, digits and underscores.
  const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / ("sound-" + std::string(c.name));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "dev");
  for (const std::string& file : c.files) {
    std::filesystem::create_directories((root / file).parent_path());
    // The files are empty, so their existence alone has to decide.
    std::ofstream(root / file) << "";
  }
  SoundOutputPlaces places;
  places.root = root;
  places.home = root / "home";
  places.environment = [&](const char* name) -> std::optional<std::string> {
    auto found = c.environment.find(name);
    if (found == c.environment.end()) return std::nullopt;
    // Paths in the environment lie under the machine's root too.
    return found->second.front() == '/' ? (root / found->second.substr(1)).string() : found->second;
  };
  EXPECT_EQ(SoundOutputMayExist(places), c.expected);
  std::filesystem::remove_all(root);
}

// The "nothing" case holds near misses: a control device, a capture device ending in c where
// playback ends in p, and an unrelated file in the runtime directory.
INSTANTIATE_TEST_SUITE_P(
    Machines, SoundOutputPresenceTest,
    ::testing::Values(
        PresenceCase{"nothing",
                     {"dev/null", "dev/snd/controlC0", "dev/snd/pcmC0D0c", "run/user/1/other"},
                     {{"XDG_RUNTIME_DIR", "/run/user/1"}},
                     false},
        PresenceCase{"alsa_playback", {"dev/snd/pcmC0D0p"}, {}, true}, PresenceCase{"oss", {"dev/dsp"}, {}, true},
        PresenceCase{"alsa_configuration", {"home/.asoundrc"}, {}, true},
        PresenceCase{"pulse_session", {"run/user/1/pulse/native"}, {{"XDG_RUNTIME_DIR", "/run/user/1"}}, true},
        PresenceCase{"pipewire_session", {"run/user/1/pipewire-0"}, {{"XDG_RUNTIME_DIR", "/run/user/1"}}, true},
        PresenceCase{"pulse_system", {"run/pulse/native"}, {}, true},
        PresenceCase{"remote_pulse", {}, {{"PULSE_SERVER", "tcp:10.0.0.2"}}, true},
        PresenceCase{"driver_asked_for", {}, {{"SDL_AUDIODRIVER", "dummy"}}, true}),
    [](const ::testing::TestParamInfo<PresenceCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
