#pragma once
// The reporting calls the reward hub makes after a paid video, one per kind
// of reward. The reporting client implements them; until one is installed
// they go nowhere. Reports never change the game.

#include <functional>

namespace game {

class IAdReporting {
 public:
  virtual ~IAdReporting() = default;
  virtual void Combo_WatchAdForQiandao() {}
  virtual void Combo_WatchAdForZhuanPan() {}
  virtual void Combo_PointDobleAD() {}
  virtual void Combo_WatchAdForStore() {}
  virtual void Combo_WatchAdForOffline() {}
  virtual void Combo_WatchAdForFreeUpdate() {}
  virtual void Combo_WatchAdForLevelUp() {}
  virtual void Combo_WatchAdForUnlockPanel() {}
  virtual void Combo_WatchAdForKongtou() {}
  virtual void Combo_GetLimitGiftAD() {}
  virtual void Combo_GetDoubleCoinAD() {}
  virtual void Combo_GetBigBoxGunAD() {}
  virtual void TipsGetGold() {}
  virtual void TipsGetDiamond() {}
};

// Finds the reporting client when a report is made (it may be made on first
// use); a null answer drops the report.
using AdReportingLookup = std::function<IAdReporting*()>;

// Installs the lookup; an empty one drops every report (the default).
void SetAdReportingLookup(AdReportingLookup lookup);
// Whether a lookup is installed.
bool AdReportingConnected();

// The client the next report goes to: the looked-up one, else one that drops it.
IAdReporting& AdReporting();

}  // namespace game
