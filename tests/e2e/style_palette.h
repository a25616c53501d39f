#pragma once
// The game's palette (data/ComResources/Style/Style.json) for window tests:
// the colours the style pictures and texts are drawn in, by name, so a test
// expects what the style table says rather than a copy of it.

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "e2e/game_window.h"
#include "e2e/screenshot_pixels.h"

namespace e2e {

inline Rgb PaletteColor(const std::string& name) {
  const std::filesystem::path file = PackagedData() / "ComResources/Style/Style.json";
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  const std::string hex = nlohmann::json::parse(in).at("palette").at(name).get<std::string>();
  if (hex.size() < 7 || hex[0] != '#') throw std::runtime_error("palette colour " + name + " is not #rrggbb");
  const auto channel = [&hex](size_t at) { return std::stoi(hex.substr(at, 2), nullptr, 16); };
  return {channel(1), channel(3), channel(5)};
}

}  // namespace e2e
