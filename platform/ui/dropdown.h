#pragma once
// A drop-down: shows the chosen option's text in `captionText`; a click opens
// the list (the `listTemplate` node, hidden while closed) with one item per
// option, made from the template's item (the first node in it carrying a
// Toggle) and labelled through `itemText` (a text inside that item). Items
// stack downwards from where the template's item is, one item height apart;
// when the item sits in a container of its own (a scroll view's content),
// the container grows to hold them. Picking an item sets the value and
// closes the list; a click on the drop-down while open closes it.

#include <string>
#include <vector>

#include "platform/runtime/field_list.h"
#include "platform/ui/selectable.h"
#include "platform/ui/signal.h"

namespace platform {

class ComponentRegistry;

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  Ref<Node> listTemplate;
  Ref<Node> captionText;
  Ref<Node> itemText;
  std::vector<std::string> options;
  // Called with the new index whenever the value changes.
  Signal<int> onValueChanged;

  int Value() const { return value_; }
  void SetValue(int index) { Set(index, true); }
  void SetValueWithoutNotify(int index) { Set(index, false); }
  // Shows the current option in the caption (after the options changed).
  void RefreshShownValue();

  bool IsExpanded() const { return expanded_; }
  void Show();
  void Hide();
  // Item `index` of the open list, or null.
  Node* Item(size_t index) const;

  void OnPointerClick(PointerEventData& event) override;
  void OnEnable() override;
  // Closes the list again, for a list set by code after the drop-down was made.
  void Start() override;
  void OnDisable() override;

 private:
  friend void RegisterUiWidgetComponents(ComponentRegistry& registry);

  void Set(int index, bool notify);
  void Pick(size_t index);
  void CloseUnlessExpanded();
  Node* Prototype();

  int value_ = 0;
  bool expanded_ = false;
  Ref<Node> prototype_;
  std::vector<size_t> label_path_;  // child indexes from an item to its label
  bool has_label_ = false;
  std::vector<Ref<Node>> items_;
  Vec2 first_item_position_;
  float item_height_ = 0;
  float holder_height_ = 0;  // the item's container as designed, for one item

 public:
  static constexpr auto Fields() {
    return FieldList(Selectable::Fields(), FieldOf("template", &Dropdown::listTemplate),
                     FieldOf("captionText", &Dropdown::captionText), FieldOf("itemText", &Dropdown::itemText),
                     FieldOf("options", &Dropdown::options), FieldOf("value", &Dropdown::value_));
  }
};

}  // namespace platform
