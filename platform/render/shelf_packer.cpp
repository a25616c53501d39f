/*
 * Packs rectangles into shelves by first fit, trying the pages in order and, on each page, a
 * suitable shelf, then an emptied one, then a new one below. Placing and freeing share each
 * shelf's gaps and end: gaps are free spans before the end, and an end of 0 marks an empty shelf.
 * Freeing must keep gaps joined and emptied shelves merged, because placing looks at one gap or
 * shelf at a time.
 */
#include "platform/render/shelf_packer.h"

#include <algorithm>

namespace platform {
namespace {

// A shelf much taller than a rectangle would waste its height beside it.
bool ShelfSuits(int shelf_height, int height) { return height <= shelf_height && shelf_height <= height * 3 / 2 + 2; }

}  // namespace

ShelfPacker::ShelfPacker(int page_size) : page_size_(page_size) {}

std::optional<PackedPlace> ShelfPacker::Place(int width, int height, bool new_page) {
  if (width <= 0 || height <= 0 || width > page_size_ || height > page_size_) return std::nullopt;
  for (int page = 0; page < Pages(); ++page) {
    if (auto place = PlaceOn(page, width, height)) return place;
  }
  if (!new_page) return std::nullopt;
  pages_.emplace_back();
  // Cannot fail: the size check above guarantees that the rectangle fits an empty page.
  return PlaceOn(Pages() - 1, width, height);
}

std::optional<PackedPlace> ShelfPacker::PlaceOn(int page_index, int width, int height) {
  Page& page = pages_[static_cast<size_t>(page_index)];
  const auto taken = [&](const Shelf& shelf, int x) {
    ++page.taken;
    return PackedPlace{page_index, x, shelf.y, width, height};
  };
  for (Shelf& shelf : page.shelves) {
    if (!ShelfSuits(shelf.height, height)) continue;
    for (auto gap = shelf.gaps.begin(); gap != shelf.gaps.end(); ++gap) {
      if (gap->width < width) continue;
      // Read before the gap shrinks or is erased, since either would lose the position.
      const int x = gap->x;
      gap->x += width;
      gap->width -= width;
      if (gap->width == 0) shelf.gaps.erase(gap);
      return taken(shelf, x);
    }
    if (shelf.end + width <= page_size_) {
      const int x = shelf.end;
      shelf.end += width;
      return taken(shelf, x);
    }
  }
  // A shelf emptied in the middle of the page is taken whole or, when much
  // taller, cut to the rectangle's height with the rest left empty below.
  for (size_t i = 0; i < page.shelves.size(); ++i) {
    if (page.shelves[i].end != 0 || page.shelves[i].height < height) continue;
    // For a height of 20 the limit is 20 * 3 / 2 + 2 = 32. An empty shelf of height 100 at y 50 is
    // therefore cut to 20, and the rest starts at y 70 with height 80.
    if (!ShelfSuits(page.shelves[i].height, height)) {
      const Shelf rest{page.shelves[i].y + height, page.shelves[i].height - height, 0, {}};
      page.shelves[i].height = height;
      // Inserting may move the shelves in memory, so this loop goes by index and holds no
      // reference.
      page.shelves.insert(page.shelves.begin() + static_cast<long>(i) + 1, rest);
    }
    page.shelves[i].end = width;
    return taken(page.shelves[i], 0);
  }
  if (page.bottom + height > page_size_) return std::nullopt;
  page.shelves.push_back({page.bottom, height, width, {}});
  page.bottom += height;
  return taken(page.shelves.back(), 0);
}

void ShelfPacker::Free(const PackedPlace& place) {
  if (place.page < 0 || place.page >= Pages()) return;
  Page& page = pages_[static_cast<size_t>(place.page)];
  // Shelves on a page never overlap, so y alone identifies one.
  auto shelf =
      std::find_if(page.shelves.begin(), page.shelves.end(), [&](const Shelf& each) { return each.y == place.y; });
  if (shelf == page.shelves.end() || place.height > shelf->height || place.x < 0 ||
      place.x + place.width > shelf->end) {
    return;
  }
  for (const Gap& gap : shelf->gaps) {
    if (place.x < gap.x + gap.width && gap.x < place.x + place.width) return;  // free already
  }
  // The gaps stay sorted and apart: a freed place joins its neighbours.
  auto next = std::find_if(shelf->gaps.begin(), shelf->gaps.end(), [&](const Gap& gap) { return gap.x > place.x; });
  next = shelf->gaps.insert(next, {place.x, place.width});
  if (next + 1 != shelf->gaps.end() && next->x + next->width == (next + 1)->x) {
    next->width += (next + 1)->width;
    shelf->gaps.erase(next + 1);
  }
  if (next != shelf->gaps.begin() && (next - 1)->x + (next - 1)->width == next->x) {
    (next - 1)->width += next->width;
    next = shelf->gaps.erase(next) - 1;
  }
  // A gap that reaches the end becomes unused space instead. With places at 0-10 and 10-30,
  // freeing both leaves one gap 0-30, which sets the end to 0 and marks the shelf empty.
  if (next->x + next->width == shelf->end) {
    shelf->end = next->x;
    shelf->gaps.erase(next);
  }
  // The page itself stays in the list, so page numbers in other places remain valid.
  if (--page.taken == 0) {
    page.shelves.clear();
    page.bottom = 0;
    return;
  }
  if (shelf->end != 0) return;
  // An emptied shelf joins its emptied neighbours; the last one gives its rows back.
  if (shelf + 1 != page.shelves.end() && (shelf + 1)->end == 0) {
    shelf->height += (shelf + 1)->height;
    shelf = page.shelves.erase(shelf + 1) - 1;
  }
  if (shelf != page.shelves.begin() && (shelf - 1)->end == 0) {
    (shelf - 1)->height += shelf->height;
    shelf = page.shelves.erase(shelf) - 1;
  }
  // Neighbours are merged by now, so the shelf above the removed one still holds a place.
  if (shelf + 1 == page.shelves.end()) {
    page.bottom = shelf->y;
    page.shelves.pop_back();
  }
}

int ShelfPacker::Taken(int page) const {
  return page >= 0 && page < Pages() ? pages_[static_cast<size_t>(page)].taken : 0;
}

}  // namespace platform
