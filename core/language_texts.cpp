#include "core/language_texts.h"

#include <utility>

#include "platform/runtime/seam.h"

namespace game {
namespace {

// Until the lookup is installed a key reads as itself.
platform::Seam<std::string(const std::string&)> lookup_seam{"core.languageTexts",
                                                            [](const std::string& key) { return key; }};

}  // namespace

void LanguageTexts::Install(Lookup lookup) { lookup_seam = std::move(lookup); }

void LanguageTexts::Reset() { lookup_seam.Disconnect(); }

bool LanguageTexts::IsInstalled() { return lookup_seam.IsConnected(); }

std::string LanguageTexts::Get(const std::string& key) { return lookup_seam(key); }

}  // namespace game
