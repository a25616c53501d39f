#pragma once
// An ad player for builds without an advertising SDK: every video counts as
// ready, and nothing is ever shown, so no reward arrives.

#include "ads/i_ad_manager.h"

namespace game {

class TestAdPlayer final : public IAdManager {
 public:
  void LoadInterstitial(int /*index*/) override {}
  void ShowInterstitial(int /*index*/) override {}
  void LoadVideo(int /*index*/) override {}
  void ShowVideo(int /*index*/) override {}
  bool IsgetVideo(int /*index*/) override { return true; }
  bool IsgetInterstitial(int /*index*/) override { return true; }
};

}  // namespace game
