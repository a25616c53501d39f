/*
 * Turns an image's settings into textured quads for the draw list. Draw takes one of two paths:
 * nine slices when there is a picture with a border, otherwise a single quad, fitted to the
 * picture's aspect if asked and then cut by the fill amount. A sliced image therefore ignores both
 * aspect and fill. The texture window is kept as fractions from the picture's bottom, while quad
 * coordinates count from its top, so y is flipped on the way in and out.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/render/draw_context.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/node.h"

namespace platform {

void Image::SetTextureWindowPixels(float x, float y, float width, float height) {
  if (!sprite || sprite->width <= 0 || sprite->height <= 0) {
    throw ProgrammingError("SetTextureWindowPixels on an image without a picture");
  }
  const float picture_width = static_cast<float>(sprite->width);
  const float picture_height = static_cast<float>(sprite->height);
  // Pixel y counts from the top: in a picture 100 high, y 10 with height 30 gives a window
  // starting at 1 - 40 / 100 = 0.6 and 0.3 high.
  texture_window = {x / picture_width, 1 - (y + height) / picture_height, width / picture_width,
                    height / picture_height};
}

void Image::SetNativeSize() {
  Node* node = GetNode();
  if (!node || !sprite) return;
  const Vec2 native{static_cast<float>(sprite->width) * texture_window.width,
                    static_cast<float>(sprite->height) * texture_window.height};
  // The part of the size that comes from stretched anchors stays as it is.
  const Vec2 from_anchors = node->Size() - node->rect.sizeDelta;
  // For a native width of 200 where the anchors supply 100, sizeDelta becomes 100.
  node->rect.sizeDelta = native - from_anchors;
}

void Image::Draw(DrawContext& context) const {
  Vec2 min = context.RectMin();
  Vec2 max = context.RectMax();
  // The texture window with y turned to the picture's top-left origin.
  float u0 = texture_window.x;
  float u1 = texture_window.x + texture_window.width;
  float v0 = 1 - (texture_window.y + texture_window.height);
  float v1 = 1 - texture_window.y;

  if (sprite && sprite->width > 0 && sprite->height > 0 && !slice_border.IsEmpty()) {
    DrawSliced(context, min, max, {u0, v0}, {u1, v1});
    return;
  }

  if (preserve_aspect && sprite && sprite->width > 0 && sprite->height > 0 && texture_window.height > 0) {
    const float aspect = (static_cast<float>(sprite->width) * texture_window.width) /
                         (static_cast<float>(sprite->height) * texture_window.height);
    const Vec2 size = max - min;
    Vec2 fitted = size;
    // A rect wider than the picture's aspect loses width, otherwise height: aspect 2 in a 100 by
    // 100 rect gives 100 by 50.
    if (size.x / std::max(size.y, 1e-6f) > aspect) {
      fitted.x = size.y * aspect;
    } else {
      fitted.y = size.x / std::max(aspect, 1e-6f);
    }
    const Vec2 pivot = context.GetNode().rect.pivot;
    // The pivot shares out the spare room: 0.5 centres the picture, 0 leaves it at the left or
    // bottom edge.
    min = min + (size - fitted) * pivot;
    max = min + fitted;
  }

  // The rect and the texture range are cut by the same share, so a partly filled picture is
  // cropped, not squeezed.
  const float amount = std::clamp(fill_amount, 0.0f, 1.0f);
  if (fill_method == FillMethod::Horizontal) {
    const float cut = (max.x - min.x) * amount;
    const float uv_cut = (u1 - u0) * amount;
    if (fill_origin == FillOrigin::LeftOrBottom) {
      max.x = min.x + cut;
      u1 = u0 + uv_cut;
    } else {
      min.x = max.x - cut;
      u0 = u1 - uv_cut;
    }
  } else if (fill_method == FillMethod::Vertical) {
    const float cut = (max.y - min.y) * amount;
    const float uv_cut = (v1 - v0) * amount;
    if (fill_origin == FillOrigin::LeftOrBottom) {
      max.y = min.y + cut;
      // Texture v grows downwards, so keeping the bottom part moves the top coordinate: a quarter
      // of 0 to 1 leaves 0.75 to 1.
      v0 = v1 - uv_cut;
    } else {
      min.y = max.y - cut;
      v1 = v0 + uv_cut;
    }
  }
  // An image without a picture gets here too, with a null sprite and its colour.
  context.AddQuad(sprite, min, max, {u0, v0}, {u1, v1}, color);
}

void Image::DrawSliced(DrawContext& context, Vec2 min, Vec2 max, Vec2 uv_min, Vec2 uv_max) const {
  const float picture_width = static_cast<float>(sprite->width);
  const float picture_height = static_cast<float>(sprite->height);
  // Border widths in layout units, shrunk together on an axis whose rect is narrower than both borders.
  const Vec2 size = max - min;
  float left = slice_border.left * slice_scale;
  float right = slice_border.right * slice_scale;
  float bottom = slice_border.bottom * slice_scale;
  float top = slice_border.top * slice_scale;
  // Borders of 30 and 10 in a rect 20 wide are halved to 15 and 5, which keeps their proportion
  // and leaves no middle column.
  if (left + right > size.x && left + right > 0) {
    const float shrink = size.x / (left + right);
    left *= shrink;
    right *= shrink;
  }
  if (bottom + top > size.y && bottom + top > 0) {
    const float shrink = size.y / (bottom + top);
    bottom *= shrink;
    top *= shrink;
  }
  // Cuts across the rect and across the picture (texture v grows downwards, layout y upwards).
  const float xs[4] = {min.x, min.x + left, max.x - right, max.x};
  const float ys[4] = {min.y, min.y + bottom, max.y - top, max.y};
  // The texture cuts use the border in picture pixels, without `slice_scale` or the shrinking, so
  // those change only how large a border is drawn.
  const float us[4] = {uv_min.x, uv_min.x + slice_border.left / picture_width,
                       uv_max.x - slice_border.right / picture_width, uv_max.x};
  const float vs[4] = {uv_max.y, uv_max.y - slice_border.bottom / picture_height,
                       uv_min.y + slice_border.top / picture_height, uv_min.y};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Skips cells without area, such as those of a zero border or a middle squeezed away.
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
      // Row 0 is the bottom one and `vs` falls as rows rise, so the cell's smaller v is at `row +
      // 1`.
      context.AddQuad(sprite, {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row + 1]},
                      {us[column + 1], vs[row]}, color);
    }
  }
}

}  // namespace platform
