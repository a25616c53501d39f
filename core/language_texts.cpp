/*
 * Passes the installing and reading of texts to the seam in the current game context, so each
 * context keeps its own lookup.
 */
#include "core/language_texts.h"

#include <utility>

#include "core/game_context.h"

namespace game {

void LanguageTexts::Install(Lookup lookup) { GameContext::Current().languageTexts = std::move(lookup); }

bool LanguageTexts::IsInstalled() { return GameContext::Current().languageTexts.IsConnected(); }

std::string LanguageTexts::Get(const std::string& key) { return GameContext::Current().languageTexts(key); }

}  // namespace game
