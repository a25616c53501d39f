#pragma once
// The player's balances and progress: coins, diamonds, cash (RMB_Number) and
// experience change only here, in the current game's player record, and each
// change announces the events its balance has. The board controller's
// AddCoins and AddDiamond are these; the reward bubbles pay silently.

namespace game {

class Wallet {
 public:
  Wallet() = delete;

  // Coins; announces FreshCoins, and FreshBuyGun after a gain.
  static void AddCoins(double coin);
  // Diamonds; announces FreshDiamond.
  static void AddDiamond(int diamond);
  // The same balances, announcing nothing: the counters catch up on their next redraw.
  static void AddCoinsSilently(double coin);
  static void AddDiamondSilently(int diamond);

  // Cash in yuan, summed in double precision and kept as a float; no event
  // tells of it (the screens redraw the balance themselves).
  static void AddCash(double yuan);

  // Experience toward a level that needs `levelUpExp`. Below it, FreshExp
  // announces the new bar fill (false: no level change) and false comes
  // back; at or past it nothing is announced and true comes back, for the
  // caller to level up or stop at the top level.
  static bool AddExp(int exp, int levelUpExp);
  // One player level up, paying `levelUpExp` of the experience; announces
  // nothing (the caller shows the new level's bar).
  static void LevelUp(int levelUpExp);
};

}  // namespace game
