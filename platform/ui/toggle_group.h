#pragma once
// Keeps at most one of its toggles on. Toggles join the group they name
// while they are live. Unless allowSwitchOff is set, the group makes sure
// one of them is on once it starts.

#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"

namespace platform {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("allowSwitchOff", &ToggleGroup::allowSwitchOff));
  }

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  // Switches every toggle off, even when switching off is not allowed.
  void SetAllTogglesOff(bool notify = true);
  // Turns the others off after `toggle` came on.
  void NotifyToggleOn(Toggle& toggle, bool notify = true);
  // One toggle on unless switching off is allowed; never more than one.
  void EnsureValidState();

  void Start() override;

 private:
  friend class Toggle;
  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);

  std::vector<Ref<Toggle>> toggles_;
  bool switching_all_off_ = false;
};

}  // namespace platform
