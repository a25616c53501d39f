#pragma once
// The table of the game's settings keys, which the platform's settings reader
// walks for the file, the environment overrides and the value checks alike,
// so a key is declared once.

#include <span>

#include "core/settings.h"
#include "platform/runtime/settings_reader.h"

namespace game {

using SettingKey = platform::SettingKey<Settings>;

std::span<const SettingKey> SettingKeys();

}  // namespace game
