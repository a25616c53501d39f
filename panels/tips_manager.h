#pragma once
// Short messages over the screen, one service for the whole run: floating
// tips (TipsString) and the offer card of a video for coins or diamonds
// (TipsAd). Both are found among the manager's children; a manager made on
// first use, without children, builds them from the packaged templates.

#include <string_view>

#include "panels/tips_ad.h"
#include "panels/tips_item.h"
#include "panels/tips_type.h"
#include "platform/runtime/math.h"
#include "platform/runtime/single_instance.h"

namespace game {

class TipsManager : public platform::SingleInstance<TipsManager> {
 public:
  static constexpr std::string_view kItemTemplate = "ComResources/2DPrefabs/TipsItem";
  static constexpr std::string_view kCardTemplate = "ComResources/2DPrefabs/TipsAd";

  // The floating item copied for every tip, and the offer card.
  platform::Ref<TipsItem> item;
  platform::Ref<game::TipsAd> item_ad;

  void Awake() override;
  void Start() override;

  // Plays the error sound and floats the text of the tip. The colour is
  // accepted for its callers and not used.
  void TipsString(TipsType type, platform::Color color = {});
  // Shows the offer card for the tip.
  void TipsAd(TipsType type);
  // Shows the language text of `key` where the floating tips pop up, until
  // the player taps it. Returns the tip's node.
  platform::Node* TipsStay(std::string_view key);

 private:
  TipsItem* Item();
};

}  // namespace game
