#pragma once
// The base of every popup panel: its kind, its grade and the four calls the
// panel stack makes. Entering grows the panel's children in, exiting shrinks
// them out; a panel that exited stays active at scale 0 until it is pushed
// again. Pausing and resuming do nothing here.

#include <string>

#include "core/com_panel_type.h"
#include "platform/res/component_registry.h"
#include "platform/runtime/component.h"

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

 protected:
  void ToBig();
  void ToSmall();
};

// Registers a panel type with the template loader, with the base panel's
// layout field; chain the panel's own fields on the result.
template <class T>
platform::ComponentTypeBuilder<T> RegisterPanel(platform::ComponentRegistry& registry, std::string name) {
  auto builder = registry.Register<T>(std::move(name));
  builder.Field("PanelGrading", static_cast<int T::*>(&PanelBase::PanelGrading));
  return builder;
}

}  // namespace game
