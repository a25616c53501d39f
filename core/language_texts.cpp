#include "core/language_texts.h"

#include <utility>

namespace game {
namespace {

LanguageTexts::Lookup& InstalledLookup() {
  static LanguageTexts::Lookup lookup;
  return lookup;
}

}  // namespace

void LanguageTexts::Install(Lookup lookup) { InstalledLookup() = std::move(lookup); }

void LanguageTexts::Reset() { InstalledLookup() = nullptr; }

std::string LanguageTexts::Get(const std::string& key) {
  const Lookup& lookup = InstalledLookup();
  return lookup ? lookup(key) : key;
}

}  // namespace game
