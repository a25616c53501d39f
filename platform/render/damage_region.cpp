#include "platform/render/damage_region.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

// How far ahead a command is looked for when the lists stop matching: enough
// for a popup or a row of the board appearing, short enough to stay cheap.
constexpr size_t kLookAhead = 48;

bool SameNodeAndKind(const DrawCommand& a, const DrawCommand& b) { return a.node == b.node && a.kind == b.kind; }

template <typename T>
bool SameSpan(std::span<const T> a, std::span<const T> b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

// The index of the first command of `list` in [from, from + kLookAhead) made
// by the node and kind of `wanted`, or the list's size.
size_t FindAhead(const std::vector<DrawCommand>& list, size_t from, const DrawCommand& wanted) {
  const size_t end = std::min(list.size(), from + kLookAhead);
  for (size_t k = from; k < end; ++k) {
    if (SameNodeAndKind(list[k], wanted)) return k;
  }
  return list.size();
}

}  // namespace

PixelBox PixelBox::Intersect(const PixelBox& other) const {
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

PixelBox PixelBox::Union(const PixelBox& other) const {
  if (IsEmpty()) return other;
  if (other.IsEmpty()) return *this;
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

void DamageRegion::Add(const PixelBox& box) {
  PixelBox grown = box.Intersect(frame_);
  if (grown.IsEmpty()) return;
  // A box joins another when their union costs little more than the two
  // apart; each join can make the grown box worth joining to others.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < boxes_.size(); ++i) {
      const PixelBox joined = grown.Union(boxes_[i]);
      if (joined.Area() * kJoinedAreaDenominator > (grown.Area() + boxes_[i].Area()) * kJoinedAreaNumerator) continue;
      grown = joined;
      boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(i));
      merged = true;
      break;
    }
  }
  boxes_.push_back(grown);
  if (boxes_.size() > kMaxBoxes) MergeClosestPair();
}

void DamageRegion::MergeClosestPair() {
  size_t best_a = 0;
  size_t best_b = 1;
  long long best_growth = std::numeric_limits<long long>::max();
  for (size_t a = 0; a < boxes_.size(); ++a) {
    for (size_t b = a + 1; b < boxes_.size(); ++b) {
      const long long growth = boxes_[a].Union(boxes_[b]).Area() - boxes_[a].Area() - boxes_[b].Area();
      if (growth < best_growth) {
        best_growth = growth;
        best_a = a;
        best_b = b;
      }
    }
  }
  const PixelBox merged = boxes_[best_a].Union(boxes_[best_b]);
  boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(best_b));
  boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(best_a));
  Add(merged);
}

bool SameDrawing(const DrawList& a_list, const DrawCommand& a, const DrawList& b_list, const DrawCommand& b) {
  if (!SameNodeAndKind(a, b) || a.clip != b.clip) return false;
  if (a.kind == DrawCommand::Kind::Text) return a_list.Text(a) == b_list.Text(b);
  return a.picture == b.picture && a.blend == b.blend && a.picture_use == b.picture_use &&
         SameSpan(a_list.VerticesOf(a), b_list.VerticesOf(b)) && SameSpan(a_list.IndexesOf(a), b_list.IndexesOf(b));
}

void AddChangedCommands(const DrawList& before, std::span<const PixelBox> before_boxes, const DrawList& after,
                        std::span<const PixelBox> after_boxes, DamageRegion& damage) {
  const std::vector<DrawCommand>& old_commands = before.Commands();
  const std::vector<DrawCommand>& new_commands = after.Commands();
  const auto damage_old = [&](size_t from, size_t to) {
    for (size_t k = from; k < to; ++k) damage.Add(before_boxes[k]);
  };
  const auto damage_new = [&](size_t from, size_t to) {
    for (size_t k = from; k < to; ++k) damage.Add(after_boxes[k]);
  };
  size_t i = 0;
  size_t j = 0;
  while (i < old_commands.size() && j < new_commands.size()) {
    const DrawCommand& old_command = old_commands[i];
    const DrawCommand& new_command = new_commands[j];
    if (SameNodeAndKind(old_command, new_command)) {
      if (!SameDrawing(before, old_command, after, new_command)) {
        damage.Add(before_boxes[i]);
        damage.Add(after_boxes[j]);
      }
      ++i;
      ++j;
      continue;
    }
    // The lists part here: commands were taken out of the old one or put
    // into the new one. Resume at the nearer place where they meet again.
    const size_t old_again = FindAhead(old_commands, i + 1, new_command);
    const size_t new_again = FindAhead(new_commands, j + 1, old_command);
    const bool inserted = new_again < new_commands.size();
    const bool removed = old_again < old_commands.size();
    if (inserted && (!removed || new_again - j <= old_again - i)) {
      damage_new(j, new_again);
      j = new_again;
    } else if (removed) {
      damage_old(i, old_again);
      i = old_again;
    } else {
      damage.Add(before_boxes[i++]);
      damage.Add(after_boxes[j++]);
    }
  }
  damage_old(i, old_commands.size());
  damage_new(j, new_commands.size());
}

}  // namespace platform
