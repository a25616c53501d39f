/*
 * Awake sets the canvas scaler's match from the screen's shape; Start then strips italics from the
 * texts below the element and fills the labels listed in TextK_V. The codec at the end converts
 * that list's entries from and to JSON, passing members it does not know to Fail.
 */
#include "core/set_text_value.h"

#include "core/language_texts.h"
#include "platform/runtime/screen.h"
#include "platform/ui/canvas_scaler.h"

namespace game {
namespace {

constexpr float kNarrowScreenRatio = 0.6f;

}  // namespace

float ScreenMatchFor(platform::Vec2 screen) {
  // Guards the division below: a screen without height counts as a wide one.
  if (screen.y <= 0) return 1;
  // 1080 by 1920 gives 0.5625 and so 0; 1536 by 2048 gives 0.75 and so 1.
  return screen.x / screen.y < kNarrowScreenRatio ? 0.0f : 1.0f;
}

void SetTextValue::Awake() {
  if (auto* scaler = GetComponent<platform::CanvasScaler>()) {
    scaler->matchWidthOrHeight = ScreenMatchFor(platform::Screen::Size());
  }
}

void SetTextValue::Start() {
  for (platform::Text* text : GetNode()->GetComponentsInChildren<platform::Text>(true)) {
    if (text->font_style == platform::FontStyle::BoldAndItalic) {
      text->font_style = platform::FontStyle::Bold;
    } else if (text->font_style == platform::FontStyle::Italic) {
      text->font_style = platform::FontStyle::Normal;
    }
  }
  for (const Key_Text& pair : TextK_V) {
    // An entry whose label reference yields nothing is skipped.
    if (platform::Text* label = pair.text.Get()) label->SetText(LanguageTexts::Get(pair.key));
  }
}

}  // namespace game

namespace platform {

void FieldCodec<game::Key_Text>::Read(const nlohmann::json& value, game::Key_Text& out, BindContext& context) {
  if (!value.is_object()) context.Fail("expected { \"key\": ..., \"text\": ... }");
  for (const auto& [member, ignored] : value.items()) {
    if (member != "key" && member != "text") context.Fail("unknown member \"" + member + "\"");
  }
  // Cleared first, so a member left out of the JSON ends up empty instead of keeping an earlier
  // value.
  out = {};
  if (value.contains("key")) FieldCodec<std::string>::Read(value["key"], out.key, context);
  if (value.contains("text")) FieldCodec<Ref<Text>>::Read(value["text"], out.text, context);
}

nlohmann::json FieldCodec<game::Key_Text>::Write(const game::Key_Text& value, const WriteContext& context) {
  return {{"key", value.key}, {"text", FieldCodec<Ref<Text>>::Write(value.text, context)}};
}

}  // namespace platform
