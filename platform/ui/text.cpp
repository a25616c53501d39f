/*
 * Copies the component's fields into one TextBlock and queues it on the draw context, whose
 * current rect places the text.
 */
#include "platform/ui/text.h"

#include "platform/render/draw_context.h"

namespace platform {

TextStyle Text::Style() const {
  TextStyle style;
  style.font_size = font_size;
  style.font_style = font_style;
  style.alignment = alignment;
  style.wrap = wrap;
  style.line_spacing = line_spacing;
  style.outline_width = outline_width;
  return style;
}

void Text::Draw(DrawContext& context) const {
  // Nothing is queued for empty text or for a font size of zero or below.
  if (text.empty() || font_size <= 0) return;
  TextBlock block;
  block.text = text;
  block.style = Style();
  block.rect_min = context.RectMin();
  block.rect_size = context.Size();
  block.color = color;
  block.outline_color = outline_color;
  context.AddText(std::move(block));
}

}  // namespace platform
