#pragma once
// A UTF-8 text set in its node's rect in the game's font (one with Chinese
// characters), tinted by its colour. "\n" starts a new line; with `wrap` the
// lines also break at the rect's width. The outline is drawn around the
// glyphs in its own colour, so both fade independently.

#include <string>

#include "platform/render/text_style.h"
#include "platform/runtime/field_list.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text_target.h"

namespace platform {

class Text : public Graphic, public ITextTarget {
 public:
  std::string text;
  int font_size = 30;
  FontStyle font_style = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  float line_spacing = 1;
  Color outline_color{0, 0, 0, 1};
  float outline_width = 0;  // 0: no outline

  static constexpr auto Fields() {
    return platform::FieldList(
        Graphic::Fields(), platform::FieldOf("text", &Text::text), platform::FieldOf("font_size", &Text::font_size),
        platform::FieldOf("font_style", &Text::font_style), platform::FieldOf("alignment", &Text::alignment),
        platform::FieldOf("wrap", &Text::wrap), platform::FieldOf("line_spacing", &Text::line_spacing),
        platform::FieldOf("outline_color", &Text::outline_color),
        platform::FieldOf("outline_width", &Text::outline_width));
  }

  std::string GetText() const override { return text; }
  void SetText(const std::string& value) override { text = value; }
  TextStyle Style() const;

  void Draw(DrawContext& context) const override;
};

}  // namespace platform
