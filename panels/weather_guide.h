#pragma once
// The first-run guide over the weather screen: a first hint with its own
// button, then a second hint pointing at the merge game. The step is kept in
// the save; the weather screen ends the guide when the merge game is opened.

#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/object.h"

namespace game {

class WeatherGuide : public platform::Component {
 public:
  platform::Ref<platform::Node> Setp1;
  platform::Ref<platform::Node> Setp2;
  platform::Ref<platform::Node> Btn_Setp1;
  platform::Ref<platform::Node> Finger1;
  platform::Ref<platform::Node> Finger2;

  static constexpr auto Fields() {
    return platform::FieldList(
        platform::FieldOf("Setp1", &WeatherGuide::Setp1), platform::FieldOf("Setp2", &WeatherGuide::Setp2),
        platform::FieldOf("Btn_Setp1", &WeatherGuide::Btn_Setp1), platform::FieldOf("Finger1", &WeatherGuide::Finger1),
        platform::FieldOf("Finger2", &WeatherGuide::Finger2));
  }

  void Awake() override;
  // Picks the hint from the save each time the guide is shown.
  void OnEnable() override;
  void OnDisable() override;

  void ShowFirstHint();
  void ShowSecondHint();
  // Btn_Setp1.
  void NextHint();

 private:
  void StopFingers();
};

}  // namespace game
