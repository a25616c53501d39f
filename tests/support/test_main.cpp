// The entry point of every GoogleTest program: the process starts from the
// test settings, as the game starts from the settings it loads.

#include <gtest/gtest.h>

#include <cstdio>

#include "support/test_settings.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  try {
    game::Settings::SetCurrent(testsupport::TestSettings());
  } catch (const platform::SettingsError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
  }
  return RUN_ALL_TESTS();
}
