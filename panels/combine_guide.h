#pragma once
// The first-run merge guide over the merge board: buy a unit, merge two
// units, then close the guide. The step is kept in the save, so the guide
// resumes where the player left it.

#include "core/event_subscriptions.h"
#include "platform/res/template.h"
#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/object.h"

namespace game {

class CombineGuide : public platform::Component {
 public:
  static constexpr const char* kTemplate = "ComResources/2DPrefabs/CombineGuide";

  platform::Ref<platform::Node> Setp1;
  platform::Ref<platform::Node> Setp2;
  platform::Ref<platform::Node> Setp3;
  platform::Ref<platform::Node> Finger1;
  platform::Ref<platform::Node> Finger2;
  platform::Ref<platform::Node> Btn_Setp3;

  static constexpr auto Fields() {
    return platform::FieldList(
        platform::FieldOf("Setp1", &CombineGuide::Setp1), platform::FieldOf("Setp2", &CombineGuide::Setp2),
        platform::FieldOf("Setp3", &CombineGuide::Setp3), platform::FieldOf("Finger1", &CombineGuide::Finger1),
        platform::FieldOf("Finger2", &CombineGuide::Finger2), platform::FieldOf("Btn_Setp3", &CombineGuide::Btn_Setp3));
  }

  void Awake() override;
  // Picks the step from the save each time the guide is shown.
  void OnEnable() override;
  void OnDisable() override;

  // Buy: the first finger pulses over the quick-buy button.
  void Step1();
  // Merge; the main screen calls it when the buy button is pressed while the
  // guide is up at step 0.
  void GuideSetp2();
  // Listener of CombineGuide2End: the merge happened, the unlock or cash panel
  // opens over the board, so the guide gets out of the way.
  void Step2End();
  // Close: only the button that ends the guide is left.
  void Step3();
  // Listener of CombineGuide3: the panel after the merge was left.
  void OnCombineGuide3();
  // Btn_Setp3: the guide is done.
  void Finish();

  // Opens the holes of the buy and merge steps over the main screen's own
  // quick-buy button and board (either may be null: that step keeps the hole
  // of its template) and puts the first finger on the buy button.
  void PointAt(platform::Node* buyButton, platform::Node* board);

 private:
  void ShowOnly(platform::Node* step);
  void StopFingers();

  EventSubscriptions subscriptions_;
};

// Shows the merge guide under `parent` while it is unfinished: reuses the one
// already there (shown again, so it picks up the saved step) or makes it from
// its template. Returns null once the guide is finished.
CombineGuide* ShowCombineGuide(platform::Node* parent);

}  // namespace game
