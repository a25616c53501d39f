#pragma once
// How a text is set: size, style, alignment in its rect, wrapping, line
// spacing and outline. Shared by the Text widget and the renderers.

namespace platform {

// Where a text block sits in its rect, vertically then horizontally.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// 0 for left / lower, 0.5 for centre / middle, 1 for right / upper.
float HorizontalFactor(TextAnchor anchor);
float VerticalFactor(TextAnchor anchor);

struct TextStyle {
  int font_size = 30;  // reference units (pixels at the layout's own size)
  FontStyle font_style = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;         // break lines at the rect's width
  float line_spacing = 1;   // times the font's line height
  float outline_width = 0;  // reference units; 0 draws no outline

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace platform
