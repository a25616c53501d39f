/*
 * Checks that a flag reads true when new and after false is assigned.
 */
#include "core/not_organic.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(NotOrganicFlag, ReadsTrueWhateverIsAssigned) {
  NotOrganicFlag notOrganic;
  EXPECT_TRUE(notOrganic);
  notOrganic = false;
  EXPECT_TRUE(notOrganic);
}

}  // namespace
}  // namespace game
