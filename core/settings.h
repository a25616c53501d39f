#pragma once
// The game's deployment settings: service addresses, keys and tokens, ad code
// ids, the save-file cipher key and the ad stand-in's behaviour.
//
// The member initialisers below are the defaults; they point at the local
// stand-ins. A settings file and environment variables override single keys
// (LoadSettings, through the platform's settings reader); the key list itself
// lives in setting_keys.cpp.
//
// Secret values (cipher key, application code, tokens, access key) never
// appear in a SettingsError message and must not be logged.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/native/ad_standin_options.h"
#include "platform/runtime/environment.h"
#include "platform/runtime/settings_reader.h"

namespace game {

struct Settings {
  struct Save {
    std::string cipher_key = "tarnvalelocalsavefilecipherkeyab";
    // Play time between two writes of the save at most.
    double periodic_seconds = 30;
    // A change to what the player owns is written this long after the last write at the soonest.
    double change_seconds = 3;

    friend bool operator==(const Save&, const Save&) = default;
  };

  struct WeatherTokens {
    std::string realtime = "0e4f6a9c2b7d41e8a3f5c6d9b0e2a7f1";
    std::string hour24 = "1b5a7d0e3c8f42a9b4e6d7c0a1f3b8e2";
    std::string air = "2c6b8e1f4d9a43b0c5f7e8d1b2a4c9f3";
    std::string day15 = "3d7c9f2a5e0b44c1d6a8f9e2c3b5d0a4";
    std::string life = "4e8d0a3b6f1c45d2e7b9a0f3d4c6e1b5";

    friend bool operator==(const WeatherTokens&, const WeatherTokens&) = default;
  };

  struct Weather {
    std::string base_url = "http://127.0.0.1:8787";
    std::string app_code = "5d1c8e0a7b3f49e2a6c04d9e8f1b7a3c";
    WeatherTokens tokens;
    // A failed query is asked again after 1 s, then after twice as long each time up to this.
    double retry_max_seconds = 60;

    friend bool operator==(const Weather&, const Weather&) = default;
  };

  struct IpLocation {
    std::string base_url = "http://127.0.0.1:8787";
    std::string ak = "TvStandinAk20240Local9x8y7z6w5v4";

    friend bool operator==(const IpLocation&, const IpLocation&) = default;
  };

  struct Reporting {
    std::string base_url = "http://127.0.0.1:3636";

    friend bool operator==(const Reporting&, const Reporting&) = default;
  };

  // Every request to the weather, IP-location and reporting services.
  struct Http {
    // Connecting plus the whole answer; a request still running then is given up.
    double deadline_seconds = 15;
    // A longer answer is refused: the real ones are a few kilobytes.
    double max_answer_bytes = 1024 * 1024;

    friend bool operator==(const Http&, const Http&) = default;
  };

  struct Analytics {
    // analytics-events.jsonl is moved to analytics-events.jsonl.1 before it grows past this.
    double max_file_bytes = 1024 * 1024;

    friend bool operator==(const Analytics&, const Analytics&) = default;
  };

  struct Ads {
    // One rewarded slot per id; the ad client only ever loads the first.
    std::vector<std::string> reward_code_ids = {"948000001", "948000002", "948000003", "948000004", "948000005",
                                                "948000006", "948000007", "948000008", "948000009", "948000010"};
    std::vector<std::string> full_code_ids = {"948000101"};
    platform::AdStandinOptions standin;

    friend bool operator==(const Ads&, const Ads&) = default;
  };

  Save save;
  Weather weather;
  IpLocation iplocation;
  Reporting reporting;
  Http http;
  Analytics analytics;
  Ads ads;

  friend bool operator==(const Settings&, const Settings&) = default;

  // The process-wide settings; defaults until SetCurrent is called, which
  // also hands the ad stand-in its options.
  static const Settings& Current();
  static void SetCurrent(Settings settings);
};

// Defaults, then the located file, then TARNVALE_* environment overrides
// (platform::LocateSettingsFile tells which file). Throws platform::SettingsError.
Settings LoadSettings(const std::optional<std::filesystem::path>& explicitFile,
                      const platform::EnvironmentLookup& env = platform::ReadProcessEnvironment);

}  // namespace game
