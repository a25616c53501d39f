#pragma once
// The VIP ladder: every paid rewarded video counts, and climbing from level L
// to L + 1 takes L + 2 videos. A level adds a permanent income bonus and pays
// 4 × (L + 1) diamonds through the reward popup. After its first opening the
// panel keeps listening, so a video watched elsewhere can raise the level.

#include "core/event_subscriptions.h"
#include "core/panel_base.h"
#include "platform/runtime/field_list.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace game {

class VIPPanel : public PanelBase {
 public:
  // A video with no reward of its own: it only counts toward VIP.
  static constexpr int kVideoRewardId = -1;

  platform::Ref<platform::Button> btn_Close;
  platform::Ref<platform::Button> btn_AD;
  platform::Ref<platform::Text> text_GoldRace;
  platform::Ref<platform::Text> text_OfflineTime;
  platform::Ref<platform::Text> text_GoldRaceNext;
  platform::Ref<platform::Text> text_OfflineTimeNext;
  platform::Ref<platform::Text> text_CurrentLv;
  platform::Ref<platform::Text> text_NextLv;
  platform::Ref<platform::Text> text_DiamondCount;
  platform::Ref<platform::Slider> slider_Process;
  platform::Ref<platform::Text> text_Process;
  platform::Ref<platform::Text> text_RestProcess;

  static constexpr auto Fields() {
    return platform::FieldList(PanelBase::Fields(), platform::FieldOf("btn_Close", &VIPPanel::btn_Close),
                               platform::FieldOf("btn_AD", &VIPPanel::btn_AD),
                               platform::FieldOf("text_GoldRace", &VIPPanel::text_GoldRace),
                               platform::FieldOf("text_OfflineTime", &VIPPanel::text_OfflineTime),
                               platform::FieldOf("text_GoldRaceNext", &VIPPanel::text_GoldRaceNext),
                               platform::FieldOf("text_OfflineTimeNext", &VIPPanel::text_OfflineTimeNext),
                               platform::FieldOf("text_CurrentLv", &VIPPanel::text_CurrentLv),
                               platform::FieldOf("text_NextLv", &VIPPanel::text_NextLv),
                               platform::FieldOf("text_DiamondCount", &VIPPanel::text_DiamondCount),
                               platform::FieldOf("slider_Process", &VIPPanel::slider_Process),
                               platform::FieldOf("text_Process", &VIPPanel::text_Process),
                               platform::FieldOf("text_RestProcess", &VIPPanel::text_RestProcess));
  }

  // Diamonds earned by level-ups and not yet handed to the reward popup.
  int _DiamondGet = 0;

  void Awake() override;
  void OnEnter() override;

  // One level up when enough videos are counted; true when it rose.
  bool CheckElevateVIP();
  // After every paid video, also while the panel is hidden.
  void FreshVIP();
  void InitValue();
  void Get();
  void Close();

 private:
  EventSubscriptions subscriptions_;
};

}  // namespace game
