#pragma once
// The part of a frame that must be drawn again: where the commands that
// changed since the last frame lie, before and after the change, as a few
// boxes of whole pixels. Everything outside them shows what the last frame
// showed, so a renderer that keeps its last frame redraws only inside them.

#include <span>
#include <vector>

#include "platform/render/draw_list.h"

namespace platform {

// Whole pixels [left, right) x [top, bottom), y down.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool IsEmpty() const { return right <= left || bottom <= top; }
  long long Area() const { return IsEmpty() ? 0 : static_cast<long long>(right - left) * (bottom - top); }
  bool Overlaps(const PixelBox& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  PixelBox Intersect(const PixelBox& other) const;
  PixelBox Union(const PixelBox& other) const;
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

class DamageRegion {
 public:
  // Boxes kept apart at most; past this the two whose union grows least merge.
  static constexpr size_t kMaxBoxes = 16;
  // Two boxes become one when their union's area is at most 9/8 of theirs
  // together: drawing a little more beats a second pass over the commands.
  static constexpr long long kJoinedAreaNumerator = 9;
  static constexpr long long kJoinedAreaDenominator = 8;

  explicit DamageRegion(PixelBox frame) : frame_(frame) {}

  // Adds a box (cut to the frame). Boxes may overlap: drawing an area again
  // gives the same pixels.
  void Add(const PixelBox& box);
  // The whole frame must be drawn.
  void AddFrame() { Add(frame_); }
  bool IsEmpty() const { return boxes_.empty(); }
  bool CoversFrame() const { return boxes_.size() == 1 && boxes_.front() == frame_; }
  const std::vector<PixelBox>& Boxes() const { return boxes_; }

 private:
  void MergeClosestPair();

  PixelBox frame_;
  std::vector<PixelBox> boxes_;
};

// True when the two commands draw the same pixels: the same node, kind,
// clip, picture, blending, vertices, indexes and text.
bool SameDrawing(const DrawList& a_list, const DrawCommand& a, const DrawList& b_list, const DrawCommand& b);

// Adds to `damage` the boxes of the commands of `before` that are gone or
// changed in `after`, and of those of `after` that are new or changed.
// `before_boxes` and `after_boxes` hold each command's box, in the order of
// the lists' commands. A command that moved in the drawing order counts as
// changed (what lies above it changed).
void AddChangedCommands(const DrawList& before, std::span<const PixelBox> before_boxes, const DrawList& after,
                        std::span<const PixelBox> after_boxes, DamageRegion& damage);

}  // namespace platform
