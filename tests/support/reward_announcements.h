#pragma once
// Records the addRewardParPanel announcements a test hears.

namespace game::testing {

struct RewardAnnouncements {
  void OnReward(int diamonds, double coins) {
    ++count;
    last_diamonds = diamonds;
    last_coins = coins;
  }
  int count = 0;
  int last_diamonds = -1;
  double last_coins = -1;
};

}  // namespace game::testing
