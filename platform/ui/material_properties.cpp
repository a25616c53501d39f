/*
 * Stores a material's named floats and colours in two separate maps, so a float and a colour may
 * share a name.
 */
#include "platform/ui/material_properties.h"

#include "platform/runtime/failure.h"
#include "platform/runtime/node.h"

namespace platform {

std::string MaterialProperties::Name() const {
  if (!material_name.empty()) return material_name;
  // Without a node the name is empty, so the error messages below can still be built.
  return GetNode() ? GetNode()->name : std::string();
}

float MaterialProperties::GetFloat(std::string_view name) const {
  const auto found = floats.find(name);
  if (found == floats.end()) {
    throw ProgrammingError("material \"" + Name() + "\" has no float \"" + std::string(name) + "\"");
  }
  return found->second;
}

// A stored value wins even when it is 0; the fallback covers only a missing name.
float MaterialProperties::GetFloatOr(std::string_view name, float fallback) const {
  const auto found = floats.find(name);
  return found == floats.end() ? fallback : found->second;
}

void MaterialProperties::SetFloat(std::string_view name, float value) {
  // Adds the property or overwrites it; the map needs its own string as key.
  floats.insert_or_assign(std::string(name), value);
}

Color MaterialProperties::GetColor(std::string_view name) const {
  const auto found = colors.find(name);
  if (found == colors.end()) {
    throw ProgrammingError("material \"" + Name() + "\" has no colour \"" + std::string(name) + "\"");
  }
  return found->second;
}

void MaterialProperties::SetColor(std::string_view name, Color value) {
  colors.insert_or_assign(std::string(name), value);
}

}  // namespace platform
