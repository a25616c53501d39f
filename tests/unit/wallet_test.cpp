// The balances change through the wallet, which announces what each change's
// balance announces, and nothing for the silent payments.

#include "core/wallet.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/com_event_center.h"
#include "core/event_subscriptions.h"
#include "core/save_data_com.h"
#include "core/save_manager_com.h"
#include "core/settings.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "support/temp_home.h"
#include "support/test_settings.h"

namespace game {
namespace {

using E = ComEventTypeEnum;
using Heard = std::vector<std::string>;

// Writes down each event as text in the order of arrival, so a test can compare the whole sequence
// at once, including the case where nothing is heard.
struct Announcements {
  void OnCoins() { heard.push_back("FreshCoins"); }
  void OnBuyGun() { heard.push_back("FreshBuyGun"); }
  void OnDiamond() { heard.push_back("FreshDiamond"); }
  void OnExp(float fill, bool levelUp) {
    // std::to_string writes six decimals, so 0.25 gives "0.250000" and the first four characters
    // leave "0.25".
    heard.push_back("FreshExp(" + std::to_string(fill).substr(0, 4) + "," + (levelUp ? "true" : "false") + ")");
  }
  Heard heard;
};

class WalletTest : public ::testing::Test {
 protected:
  // The runtime member already exists when this body runs, so the node can be created here.
  WalletTest() {
    game::Settings::SetCurrent(testsupport::TestSettings());
    platform::Node::Create("SaveManager")->AddComponent<SaveManagerCom>();
    subscriptions.Add<E::FreshCoins>(&announcements, &Announcements::OnCoins);
    subscriptions.Add<E::FreshBuyGun>(&announcements, &Announcements::OnBuyGun);
    subscriptions.Add<E::FreshDiamond>(&announcements, &Announcements::OnDiamond);
    subscriptions.Add<E::FreshExp>(&announcements, &Announcements::OnExp);
  }
  static SaveDataCom& Save() { return SaveDataCom::Instance(); }

  TempHome home;
  platform::Runtime runtime;
  // Declared before the subscriptions that hold its address, so it is destroyed after them.
  Announcements announcements;
  EventSubscriptions subscriptions;
};

struct BalanceCase {
  const char* name;
  std::function<void()> change;
  double coins;
  int diamonds;
  Heard heard;
};

TEST_F(WalletTest, EachChangeAnnouncesItsBalanceOrNothing) {
  // The lists are compared in order: a gain must announce FreshCoins before FreshBuyGun, while a
  // payment or an amount of zero announces FreshCoins alone.
  const std::vector<BalanceCase> cases = {
      {"a coin gain", [] { Wallet::AddCoins(250); }, 250, 0, {"FreshCoins", "FreshBuyGun"}},
      {"a coin payment", [] { Wallet::AddCoins(-250); }, -250, 0, {"FreshCoins"}},
      {"no coins", [] { Wallet::AddCoins(0); }, 0, 0, {"FreshCoins"}},
      {"diamonds", [] { Wallet::AddDiamond(3); }, 0, 3, {"FreshDiamond"}},
      {"silent coins", [] { Wallet::AddCoinsSilently(40); }, 40, 0, {}},
      {"silent diamonds", [] { Wallet::AddDiamondSilently(2); }, 0, 2, {}},
  };
  for (const BalanceCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases run on one save, so balances carry over from row to row; the payment of 250 spends
    // what the first row gained. Only the difference from these starting values is checked.
    const double coins = Save().CoinsNum;
    const int diamonds = Save().DiamondNum;
    announcements.heard.clear();
    c.change();
    EXPECT_DOUBLE_EQ(Save().CoinsNum - coins, c.coins);
    EXPECT_EQ(Save().DiamondNum - diamonds, c.diamonds);
    EXPECT_EQ(announcements.heard, c.heard);
  }
}

TEST_F(WalletTest, CashKeepsTheFloatSumOfItsBalanceAndAnnouncesNothing) {
  Save().RMB_Number = 0.1f;
  Wallet::AddCash(0.7f);
  EXPECT_EQ(Save().RMB_Number, 0.1f + 0.7f);
  // The sum is formed in double and narrowed to float once, when stored. Narrowing 0.35 first
  // could change the last bit, and the comparison below is exact.
  Wallet::AddCash(0.35);  // a bubble's double amount
  EXPECT_EQ(Save().RMB_Number, static_cast<float>(0.35 + static_cast<double>(0.1f + 0.7f)));
  EXPECT_TRUE(announcements.heard.empty());
}

TEST_F(WalletTest, ExperienceBelowTheLevelMovesTheBarAndAtItWaitsForTheLevelUp) {
  Save().PlayerExp = 10;
  Save().PlayerLevel = 4;
  // 10 + 15 = 25 stays below 100, so the result is false and the bar is announced at 25 / 100 =
  // 0.25.
  EXPECT_FALSE(Wallet::AddExp(15, 100));
  EXPECT_EQ(Save().PlayerExp, 25);
  EXPECT_EQ(announcements.heard, (Heard{"FreshExp(0.25,false)"}));

  announcements.heard.clear();
  // 25 + 80 = 105 reaches the limit. The surplus stays in PlayerExp until LevelUp takes off the
  // 100, which leaves 5 and raises the level from 4 to 5.
  EXPECT_TRUE(Wallet::AddExp(80, 100));
  EXPECT_EQ(Save().PlayerExp, 105);
  EXPECT_TRUE(announcements.heard.empty()) << "the level up shows the bar";

  Wallet::LevelUp(100);
  EXPECT_EQ(Save().PlayerExp, 5);
  EXPECT_EQ(Save().PlayerLevel, 5);
  EXPECT_TRUE(announcements.heard.empty());
}

}  // namespace
}  // namespace game
