#pragma once
// A picture in its node's rect, tinted by its colour; without a picture, a
// plain rectangle of the colour.
//
// The texture window chooses the part of the picture shown (normalised, origin
// at the picture's bottom left like the layout, x 0 y 0 width 1 height 1 is
// the whole picture); the slider fill shows the left part of its picture
// through it. A fill method cuts the picture horizontally or vertically to
// `fill_amount` of its rect (progress bars).
//
// A slice border makes a nine-slice image (frames, buttons, ribbons): the
// picture's corners keep their size, its edges stretch along their length and
// its middle fills the rest, so one small picture frames a rect of any size.

#include "platform/res/picture.h"
#include "platform/runtime/field_list.h"
#include "platform/ui/graphic.h"

namespace platform {

struct TextureWindow {
  float x = 0;
  float y = 0;
  float width = 1;
  float height = 1;
  friend bool operator==(const TextureWindow&, const TextureWindow&) = default;
};

// Picture pixels at each edge that do not stretch, in the order left, bottom,
// right, top (inside the texture window).
struct SliceBorder {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
  bool IsEmpty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
  friend bool operator==(const SliceBorder&, const SliceBorder&) = default;
};

enum class FillMethod { None, Horizontal, Vertical };
// Where a fill starts: the left or bottom edge, or the right or top edge.
enum class FillOrigin { LeftOrBottom, RightOrTop };

class Image : public Graphic {
 public:
  PictureRef sprite;
  TextureWindow texture_window;
  // Draws the picture as large as fits in the rect with its own proportions,
  // placed by the pivot, instead of stretched over the whole rect.
  bool preserve_aspect = false;
  FillMethod fill_method = FillMethod::None;
  FillOrigin fill_origin = FillOrigin::LeftOrBottom;
  float fill_amount = 1;  // 0 … 1
  SliceBorder slice_border;
  // Layout units per picture pixel of the slice border: a picture drawn at
  // twice the layout's resolution uses 0.5. The borders shrink together when
  // the rect is smaller than they are. A sliced image ignores preserve_aspect
  // and fill_method.
  float slice_scale = 1;

  static constexpr auto Fields() {
    return platform::FieldList(
        Graphic::Fields(), platform::FieldOf("sprite", &Image::sprite),
        platform::FieldOf("texture_window", &Image::texture_window),
        platform::FieldOf("preserve_aspect", &Image::preserve_aspect),
        platform::FieldOf("fill_method", &Image::fill_method), platform::FieldOf("fill_origin", &Image::fill_origin),
        platform::FieldOf("fill_amount", &Image::fill_amount), platform::FieldOf("slice_border", &Image::slice_border),
        platform::FieldOf("slice_scale", &Image::slice_scale));
  }

  // The texture window in pixels of the picture, origin at its top left as in
  // a picture editor. Needs a picture.
  void SetTextureWindowPixels(float x, float y, float width, float height);
  // Sizes the rect to the picture's pixel size (of the part in the texture
  // window); keeps the anchors, so a stretched rect gets that size too.
  void SetNativeSize();

  void Draw(DrawContext& context) const override;

 private:
  // The nine parts of a sliced picture over the local rect [min, max].
  void DrawSliced(DrawContext& context, Vec2 min, Vec2 max, Vec2 uv_min, Vec2 uv_max) const;
};

}  // namespace platform
