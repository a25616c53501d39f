#pragma once
// Fills labels with language texts and adapts the screen scaler on its
// element: it matches the width on screens narrower than 0.6 (width ÷ height)
// and the height otherwise. Every text below it loses italics (bold and
// italic becomes bold, italic becomes normal).

#include <string>
#include <vector>

#include "platform/res/field_codec.h"
#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/ui/text.h"

namespace game {

struct Key_Text {
  std::string key;                     // key of the language table
  platform::Ref<platform::Text> text;  // the label to fill
};

// The scaler's match for a screen: 0 (width) below the ratio 0.6, else 1 (height).
float ScreenMatchFor(platform::Vec2 screen);

class SetTextValue : public platform::Component {
 public:
  std::vector<Key_Text> TextK_V;

  static constexpr auto Fields() { return platform::FieldList(platform::FieldOf("TextK_V", &SetTextValue::TextK_V)); }

  void Awake() override;
  void Start() override;
};

}  // namespace game

namespace platform {

// { "key": "...", "text": "path/to/label" }
template <>
struct FieldCodec<game::Key_Text> {
  static void Read(const nlohmann::json& value, game::Key_Text& out, BindContext& context);
  static nlohmann::json Write(const game::Key_Text& value, const WriteContext& context);
};

}  // namespace platform
