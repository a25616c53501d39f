#pragma once
// The base of every popup panel: its kind, its grade and the four calls the
// panel stack makes. Entering grows the panel's children in, exiting shrinks
// them out; a panel that exited stays active at scale 0 until it is pushed
// again. Pausing and resuming do nothing here.

#include "core/com_panel_type.h"
#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"

namespace game {

class PanelBase : public platform::Component {
 public:
  // The kind the panel was last pushed as (PanelManager::PushPanel writes it).
  ComPanelType PanleType = ComPanelType::RotateWheelPanel;
  // Set per template. Two panels of grade 1 do not stack.
  int PanelGrading = 0;

  virtual void OnEnter();
  virtual void OnPause();
  virtual void OnResume();
  virtual void OnExit();

  // The layout field every panel has; a panel's own list starts with it.
  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("PanelGrading", &PanelBase::PanelGrading));
  }

 protected:
  void ToBig();
  void ToSmall();
};

}  // namespace game
