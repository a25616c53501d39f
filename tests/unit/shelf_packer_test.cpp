#include "platform/render/shelf_packer.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace platform {
namespace {

bool Overlap(const PackedPlace& a, const PackedPlace& b) {
  return a.page == b.page && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(ShelfPackerTest, FillsAShelfLeftToRightThenStartsOneBelow) {
  ShelfPacker packer(100);
  EXPECT_EQ(packer.Place(60, 20), (PackedPlace{0, 0, 0, 60, 20}));
  EXPECT_EQ(packer.Place(40, 18), (PackedPlace{0, 60, 0, 40, 18}));
  // No room left on the first shelf, and a shelf of 20 is too tall for 8.
  EXPECT_EQ(packer.Place(10, 8), (PackedPlace{0, 0, 20, 10, 8}));
  EXPECT_EQ(packer.Place(10, 20), (PackedPlace{0, 0, 28, 10, 20}));
  EXPECT_EQ(packer.Taken(0), 4);
  EXPECT_EQ(packer.Pages(), 1);
}

TEST(ShelfPackerTest, RefusesWhatNoPageCanHold) {
  ShelfPacker packer(64);
  EXPECT_FALSE(packer.Place(65, 10));
  EXPECT_FALSE(packer.Place(10, 65));
  EXPECT_FALSE(packer.Place(0, 10));
  EXPECT_EQ(packer.Pages(), 0);
  EXPECT_TRUE(packer.Place(64, 64));
}

TEST(ShelfPackerTest, AFreedPlaceIsTakenAgainAndFreedNeighboursJoin) {
  ShelfPacker packer(100);
  const auto a = *packer.Place(30, 10);
  const auto b = *packer.Place(30, 10);
  const auto c = *packer.Place(30, 10);
  packer.Free(a);
  packer.Free(b);
  // The two freed places side by side hold what neither holds alone.
  EXPECT_EQ(packer.Place(50, 10), (PackedPlace{0, 0, 0, 50, 10}));
  EXPECT_EQ(packer.Place(10, 9), (PackedPlace{0, 50, 0, 10, 9}));
  // Freeing the last place of a shelf gives its columns back to the shelf's end.
  packer.Free(c);
  EXPECT_EQ(packer.Place(40, 10), (PackedPlace{0, 60, 0, 40, 10}));
  EXPECT_EQ(packer.Taken(0), 3);
}

TEST(ShelfPackerTest, EmptiedShelvesSideBySideTakeATallerRectangle) {
  ShelfPacker packer(100);
  const auto top = *packer.Place(100, 20);
  const auto upper = *packer.Place(100, 20);
  const auto lower = *packer.Place(50, 20);
  const auto bottom = *packer.Place(100, 40);
  EXPECT_EQ(bottom.y, 60);
  packer.Free(upper);
  packer.Free(lower);
  // Rows 20 to 59 are free again, as one shelf: a 20-row rectangle takes
  // its top half, and the half left under it takes another.
  EXPECT_EQ(packer.Place(80, 20), (PackedPlace{0, 0, 20, 80, 20}));
  EXPECT_EQ(packer.Place(90, 18), (PackedPlace{0, 0, 40, 90, 18}));
  EXPECT_FALSE(packer.Place(10, 10, false));
  packer.Free(bottom);
  EXPECT_EQ(packer.Place(100, 40, false), (PackedPlace{0, 0, 60, 100, 40}));
  EXPECT_EQ(packer.Taken(0), 4);
  EXPECT_EQ(top.y, 0);
}

TEST(ShelfPackerTest, AFullPageLeadsToANewOneAndAnEmptiedPageStartsOver) {
  ShelfPacker packer(32);
  const auto first = *packer.Place(32, 32);
  const auto second = *packer.Place(16, 16);
  EXPECT_EQ(second.page, 1);
  packer.Free(first);
  EXPECT_EQ(packer.Taken(0), 0);
  // A freed place given back twice changes nothing.
  packer.Free(first);
  EXPECT_EQ(packer.Taken(0), 0);
  EXPECT_EQ(packer.Place(8, 30), (PackedPlace{0, 0, 0, 8, 30}));
  EXPECT_EQ(packer.Taken(1), 1);
}

TEST(ShelfPackerTest, PlacesNeverOverlapNorLeaveThePageWhileTextsComeAndGo) {
  ShelfPacker packer(256);
  std::mt19937 random(7);
  std::vector<PackedPlace> live;
  for (int step = 0; step < 4000; ++step) {
    // About sixty texts on show at a time, each soon replaced by another.
    if (live.size() >= 60 || (!live.empty() && random() % 2 == 0)) {
      const size_t gone = random() % live.size();
      packer.Free(live[gone]);
      live.erase(live.begin() + static_cast<long>(gone));
      continue;
    }
    const auto place = packer.Place(4 + static_cast<int>(random() % 120), 4 + static_cast<int>(random() % 40));
    ASSERT_TRUE(place);
    ASSERT_GE(place->x, 0);
    ASSERT_GE(place->y, 0);
    ASSERT_LE(place->x + place->width, 256);
    ASSERT_LE(place->y + place->height, 256);
    for (const PackedPlace& other : live) ASSERT_FALSE(Overlap(*place, other)) << step;
    live.push_back(*place);
  }
  int taken = 0;
  for (int page = 0; page < packer.Pages(); ++page) taken += packer.Taken(page);
  EXPECT_EQ(taken, static_cast<int>(live.size()));
  // Freed room is used again: sixty places of at most 124 x 44 fill two
  // pages of 256 x 256 at most, and the churn stays within a few.
  EXPECT_LE(packer.Pages(), 4);
}

}  // namespace
}  // namespace platform
