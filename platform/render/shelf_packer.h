#pragma once
// Places rectangles on square pages for texture atlases: in shelves (rows of
// one height, filled left to right), a new shelf under the last while the
// page has room, a new page when no page has. A freed place is taken again by
// a rectangle that fits in it; emptied shelves side by side make one, which
// a taller rectangle may take; a page whose places are all free starts over.

#include <optional>
#include <vector>

namespace platform {

struct PackedPlace {
  int page = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PackedPlace&, const PackedPlace&) = default;
};

class ShelfPacker {
 public:
  explicit ShelfPacker(int page_size);

  int PageSize() const { return page_size_; }
  // A place for a width x height rectangle, on a new page when no page has
  // room and `new_page` allows; nothing when it is empty or larger than a page.
  std::optional<PackedPlace> Place(int width, int height, bool new_page = true);
  // Gives a place back; a place not given out (or freed already) is ignored.
  void Free(const PackedPlace& place);

  int Pages() const { return static_cast<int>(pages_.size()); }
  // How many places of a page are taken.
  int Taken(int page) const;

 private:
  struct Gap {
    int x = 0;
    int width = 0;
  };
  struct Shelf {
    int y = 0;
    int height = 0;
    int end = 0;  // the first column after the last place
    std::vector<Gap> gaps;
  };
  struct Page {
    std::vector<Shelf> shelves;
    int bottom = 0;  // the first row under the last shelf
    int taken = 0;
  };

  std::optional<PackedPlace> PlaceOn(int page, int width, int height);

  int page_size_;
  std::vector<Page> pages_;
};

}  // namespace platform
