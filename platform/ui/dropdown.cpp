/*
 * Keeps a chosen index within an option list and shows the options as copies of one hidden
 * template item. Show builds or reuses a copy per option, and a toggle change in a copy leads to
 * Pick, which sets the value and closes the list. The expanded flag gates Pick and Item, so
 * toggles that change while the list is closed choose nothing. Nodes are held as Refs and looked
 * up again at each use.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/res/template.h"
#include "platform/runtime/failure.h"
#include "platform/ui/text_target.h"
#include "platform/ui/toggle.h"

namespace platform {
namespace {

// Child indexes leading from `ancestor` down to `node`; false when `node` is
// not inside it.
bool IndexPath(const Node& ancestor, const Node* node, std::vector<size_t>& path) {
  path.clear();
  // Climbing collects the indexes bottom-up, hence the reversal: a label that is the second child
  // of the item's first child gives {0, 1}. A null node ends the loop at once and reports false.
  for (; node && node != &ancestor; node = node->Parent()) path.push_back(static_cast<size_t>(node->SiblingIndex()));
  std::reverse(path.begin(), path.end());
  return node == &ancestor;
}

// Repeats an IndexPath result in another copy of the subtree; null when a child on the way is not
// there, the node itself for an empty path.
Node* Follow(Node* node, const std::vector<size_t>& path) {
  for (size_t index : path) {
    if (!node || index >= node->ChildCount()) return nullptr;
    node = node->Child(index);
  }
  return node;
}

}  // namespace

void Dropdown::Set(int index, bool notify) {
  const int last = options.empty() ? 0 : static_cast<int>(options.size()) - 1;
  // With three options, 7 becomes 2 and -1 becomes 0; with no options the index is 0.
  index = std::clamp(index, 0, last);
  if (index == value_) {
    RefreshShownValue();
    return;
  }
  value_ = index;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  ITextTarget* caption = TextTargetOf(captionText.Get());
  if (!caption) return;
  // `options` can be replaced without passing through Set, so the value may lie past the end here;
  // the caption is then blanked.
  const bool valid = value_ >= 0 && static_cast<size_t>(value_) < options.size();
  caption->SetText(valid ? options[static_cast<size_t>(value_)] : std::string());
}

Node* Dropdown::Prototype() {
  if (Node* found = prototype_.Get()) return found;
  Node* list = listTemplate.Get();
  if (!list) return nullptr;
  Toggle* toggle = list->GetComponentInChildren<Toggle>(true);
  if (!toggle) throw ProgrammingError("drop-down " + GetNode()->Path() + ": its list has no item with a Toggle");
  Node* item = toggle->GetNode();
  // The measurements below are taken once, before Show stretches the container; later calls return
  // the cached node and do not measure again.
  prototype_ = item;
  has_label_ = IndexPath(*item, itemText.Get(), label_path_);
  first_item_position_ = item->rect.anchoredPosition;
  item_height_ = item->Size().y;
  holder_height_ = item->Parent()->Size().y;
  // The original stays hidden; the list shows copies of it.
  item->SetActive(false);
  return item;
}

void Dropdown::Show() {
  Node* list = listTemplate.Get();
  if (!list || !IsInteractable()) return;
  Node* prototype = Prototype();
  Ref<Dropdown> self(this);
  for (size_t i = 0; i < options.size(); ++i) {
    if (i >= items_.size() || !items_[i].Get()) {
      Node* made = Instantiate(*prototype, prototype->Parent());
      made->name = "Item " + std::to_string(i);
      if (Toggle* toggle = made->GetComponent<Toggle>()) {
        toggle->onValueChanged.AddListener([self, i](bool) {
          if (Dropdown* dropdown = self.Get()) dropdown->Pick(i);
        });
      }
      if (i < items_.size()) {
        items_[i] = made;
      } else {
        items_.emplace_back(made);
      }
    }
    Node* item = items_[i].Get();
    item->rect.anchoredPosition = first_item_position_ - Vec2{0, item_height_ * static_cast<float>(i)};
    item->SetActive(true);
    if (ITextTarget* label = has_label_ ? TextTargetOf(Follow(item, label_path_)) : nullptr) {
      label->SetText(options[i]);
    }
    // Set silently: a notified change would reach Pick through the listener and, if the list is
    // already open, close it.
    if (Toggle* toggle = item->GetComponent<Toggle>()) toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
  }
  // Surplus copies are hidden, not destroyed, and serve again when the options grow.
  for (size_t i = options.size(); i < items_.size(); ++i) {
    if (Node* extra = items_[i].Get()) extra->SetActive(false);
  }
  if (Node* holder = prototype->Parent(); holder != list && !options.empty()) {
    // A container designed 40 high with items of 30 needs 40 + 3 * 30 = 130 for four options. Only
    // the difference from the current size is added, so showing again does not grow it twice.
    const float wanted = holder_height_ + item_height_ * static_cast<float>(options.size() - 1);
    holder->rect.sizeDelta.y += wanted - holder->Size().y;
  }
  list->SetActive(true);
  expanded_ = true;
}

void Dropdown::Hide() {
  expanded_ = false;
  if (Node* list = listTemplate.Get()) list->SetActive(false);
}

Node* Dropdown::Item(size_t index) const {
  if (!expanded_ || index >= items_.size() || index >= options.size()) return nullptr;
  return items_[index].Get();
}

void Dropdown::Pick(size_t index) {
  if (!expanded_) return;
  // Listeners run before Hide, so they still see the list as expanded.
  SetValue(static_cast<int>(index));
  Hide();
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  if (expanded_) {
    Hide();
  } else {
    Show();
  }
}

void Dropdown::OnEnable() {
  Selectable::OnEnable();
  // The template field writes `value_` directly, so this is where a loaded value is first clamped,
  // without notifying.
  Set(value_, false);
  CloseUnlessExpanded();
}

void Dropdown::Start() {
  RefreshShownValue();
  CloseUnlessExpanded();
}

void Dropdown::CloseUnlessExpanded() {
  if (Node* list = listTemplate.Get(); list && !expanded_ && list->ActiveSelf()) list->SetActive(false);
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The list is hidden again when the drop-down comes back (changing the
  // tree while it is being switched off is left alone).
  expanded_ = false;
}

}  // namespace platform
