#pragma once
// The ad player the reward hub uses: loads and shows rewarded and full-screen
// videos by slot index. The game only ever uses slot 0.

namespace game {

class IAdManager {
 public:
  virtual ~IAdManager() = default;
  virtual void LoadInterstitial(int index) = 0;
  virtual void ShowInterstitial(int index) = 0;
  virtual void LoadVideo(int index) = 0;
  virtual void ShowVideo(int index) = 0;
  // A rewarded video of the slot is loaded and can be shown now.
  virtual bool IsgetVideo(int index) = 0;
  // The same for a full-screen video.
  virtual bool IsgetInterstitial(int index) = 0;
};

}  // namespace game
