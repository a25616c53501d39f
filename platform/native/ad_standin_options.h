#pragma once
// How the desktop ad stand-in (ad_standin.h) behaves: whether it has videos
// to give, how long a load takes and how often it fails, how long a video
// runs. The program sets them from its settings.

#include <string>

namespace platform {

struct AdStandinOptions {
  bool available = true;
  double load_seconds = 2;
  double fail_rate = 0;
  double video_seconds = 5;
  std::string fail_message = "stand-in load failure";

  friend bool operator==(const AdStandinOptions&, const AdStandinOptions&) = default;

  // The options in force; these defaults until SetCurrent is called.
  static const AdStandinOptions& Current();
  static void SetCurrent(AdStandinOptions options);
};

}  // namespace platform
