#pragma once
// A fixed caption of a layout in the player's language: the Text on the same
// element shows the language text of `key` when the element wakes.

#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"

namespace game {

class LanguageLabel : public platform::Component {
 public:
  std::string key;

  static constexpr auto Fields() { return platform::FieldList(platform::FieldOf("key", &LanguageLabel::key)); }

  void Awake() override;
};

}  // namespace game
