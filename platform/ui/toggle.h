#pragma once
// An on/off switch. A click flips it while it is interactable; `graphic` (the
// check mark) is shown while it is on. In a ToggleGroup at most one toggle is
// on; unless the group allows switching off, one always is, and clicking the
// one that is on leaves it on.

#include "platform/runtime/field_list.h"
#include "platform/ui/selectable.h"
#include "platform/ui/signal.h"
#include "platform/ui/toggle_group.h"

namespace platform {

class ComponentRegistry;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Ref<Node> graphic;

  static constexpr auto Fields() {
    return FieldList(Selectable::Fields(), FieldOf("isOn", &Toggle::is_on_), FieldOf("group", &Toggle::group_),
                     FieldOf("graphic", &Toggle::graphic));
  }

  // Called with the new state whenever it changes.
  Signal<bool> onValueChanged;

  bool IsOn() const { return is_on_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  ToggleGroup* Group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& event) override;
  void OnEnable() override;
  // Shows the mark again, for a mark set by code after the toggle was made.
  void Start() override;
  void OnDisable() override;

 private:
  friend void RegisterUiWidgetComponents(ComponentRegistry& registry);
  friend class ToggleGroup;

  void Set(bool on, bool notify);
  void ShowGraphic();

  bool is_on_ = false;
  Ref<ToggleGroup> group_;
  bool registered_ = false;
};

}  // namespace platform
