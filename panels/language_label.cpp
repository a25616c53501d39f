/*
 * Looks the caption up once, in Awake; an element without a Text component is left alone.
 */
#include "panels/language_label.h"

#include "core/panel_manager.h"
#include "platform/ui/text.h"

namespace game {

void LanguageLabel::Awake() {
  if (auto* text = GetNode()->GetComponent<platform::Text>())
    text->SetText(PanelManager::Instance()->GetStrLanguage(key));
}

}  // namespace game
