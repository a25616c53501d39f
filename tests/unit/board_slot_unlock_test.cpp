// The unlock level of every board slot and the table texts the board reads.

#include <gtest/gtest.h>

#include "board/board_numbers.h"
#include "board/droppable_space.h"
#include "platform/runtime/failure.h"

namespace game {
namespace {

// Slots 9, 10, 13 and 14 expect level 0 like the indices outside the board; the other sixteen use
// each level from 2 to 17 once.
TEST(BoardSlotUnlock, EachSlotOpensAtItsPlayerLevelAndOutsideIndicesAreOpen) {
  const int expected[20] = {17, 16, 15, 14, 4, 3, 2, 13, 5, 0, 0, 12, 6, 0, 0, 11, 7, 8, 9, 10};
  for (int slot = 0; slot < 20; ++slot) EXPECT_EQ(DroppableSpace::GetUnlockLv(slot), expected[slot]) << slot;
  for (int outside : {-1, 20, 1000}) EXPECT_EQ(DroppableSpace::GetUnlockLv(outside), 0) << outside;
}

TEST(BoardTableNumbers, ReadsPlainNumbersAndRefusesAnythingElse) {
  // Spaces around the number are accepted, unlike foreign characters inside it.
  EXPECT_DOUBLE_EQ(BoardTableDouble(" 1.100 ", "coefficient"), 1.1);
  EXPECT_DOUBLE_EQ(BoardTableDouble("163000000000000000", "profit"), 1.63e17);
  EXPECT_EQ(BoardTableInt("3240", "power"), 3240);
  // Text that merely starts with a number must throw too: "12K" may not be read as 12.
  for (const char* bad : {"", "12K", "1,5", "abc"}) {
    EXPECT_THROW(BoardTableDouble(bad, "field"), platform::ProgrammingError) << bad;
  }
  EXPECT_THROW(BoardTableInt("2.5", "field"), platform::ProgrammingError);
}

}  // namespace
}  // namespace game
