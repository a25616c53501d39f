/*
 * Keeps a toggle's state, its check mark and its group in step. Clicks and both setters end in
 * Set, which lets the group overrule a switch-off before the mark and listeners follow.
 */
#include "platform/ui/toggle.h"

#include "platform/ui/toggle_group.h"

namespace platform {

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* previous = group_.Get(); previous && registered_) previous->Unregister(*this);
  registered_ = false;
  group_ = group;
  if (group && IsActiveAndEnabled()) {
    group->Register(*this);
    registered_ = true;
    // A toggle that joins while on turns the others off, so the last to join wins.
    if (is_on_ && group->IsActiveAndEnabled()) group->NotifyToggleOn(*this);
  }
}

void Toggle::Set(bool on, bool notify) {
  if (on == is_on_) return;
  is_on_ = on;
  ToggleGroup* group = group_.Get();
  if (group && registered_ && group->IsActiveAndEnabled() && !group->switching_all_off_) {
    // Reached when going off only if no other member is on and the group forbids that; is_on_
    // returns to true, so the test below skips the listeners.
    if (is_on_ || (!group->AnyTogglesOn() && !group->allowSwitchOff)) {
      is_on_ = true;
      group->NotifyToggleOn(*this, notify);
    }
  }
  ShowGraphic();
  if (notify && is_on_ == on) onValueChanged.Invoke(is_on_);
}

void Toggle::ShowGraphic() {
  if (Node* mark = graphic.Get()) mark->SetActive(is_on_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!is_on_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  SetGroup(group_.Get());
  ShowGraphic();
}

void Toggle::Start() { ShowGraphic(); }

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* group = group_.Get(); group && registered_) group->Unregister(*this);
  registered_ = false;
}

}  // namespace platform
