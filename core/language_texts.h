#pragma once
// The language texts as the core's labels read them. The panel manager, which
// owns the texts, installs its lookup; until then a key reads as itself, as a
// key without an entry does.

#include <functional>
#include <string>

namespace game {

class LanguageTexts {
 public:
  using Lookup = std::function<std::string(const std::string& key)>;

  static void Install(Lookup lookup);
  static bool IsInstalled();
  static std::string Get(const std::string& key);
};

}  // namespace game
