/*
 * Holds the members of a group and enforces the one-on rule together with Toggle::Set. A toggle
 * that comes on calls NotifyToggleOn, which calls Set on the others; Set in turn asks AnyTogglesOn
 * before it lets a toggle go off.
 */
#include "platform/ui/toggle_group.h"

#include <algorithm>

#include "platform/ui/toggle.h"

namespace platform {

void ToggleGroup::Register(Toggle& toggle) {
  for (const Ref<Toggle>& each : toggles_) {
    if (each.Get() == &toggle) return;
  }
  toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
  // Also sweeps out references whose toggle no longer exists.
  std::erase_if(toggles_, [&](const Ref<Toggle>& each) { return !each.Get() || each.Get() == &toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(),
                     [](const Ref<Toggle>& each) { return each.Get() && each->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const Ref<Toggle>& each : toggles_) {
    if (Toggle* toggle = each.Get(); toggle && toggle->IsOn()) on.push_back(toggle);
  }
  return on;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  // A copy: listeners called on the way may join or leave toggles.
  const std::vector<Ref<Toggle>> members = toggles_;
  for (const Ref<Toggle>& each : members) {
    Toggle* other = each.Get();
    if (!other || other == &toggle) continue;
    // The caller is already on by now, so Set finds a toggle on and lets this one go off.
    other->Set(false, notify);
  }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  // While this is set, Toggle::Set skips its group check, which would turn the last toggle back
  // on.
  switching_all_off_ = true;
  const std::vector<Ref<Toggle>> members = toggles_;
  for (const Ref<Toggle>& each : members) {
    if (Toggle* toggle = each.Get()) toggle->Set(false, notify);
  }
  switching_all_off_ = false;
}

void ToggleGroup::EnsureValidState() {
  // Dead references go first, because front() is dereferenced below without a null test.
  std::erase_if(toggles_, [](const Ref<Toggle>& each) { return !each.Get(); });
  if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) {
    toggles_.front()->SetIsOn(true);
  }
  const std::vector<Toggle*> on = ActiveToggles();
  for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

void ToggleGroup::Start() { EnsureValidState(); }

}  // namespace platform
