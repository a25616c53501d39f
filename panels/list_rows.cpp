/*
 * Builds and lays out the rows of a scrolled list. A caller copies rows with CopyRow, fills them
 * through MakeButton and SetTextAt, then calls StackRows, which has to run again after a row is
 * added, hidden or shown.
 */
#include "panels/list_rows.h"

#include <utility>

#include "platform/res/template.h"
#include "platform/ui/text.h"

namespace game {

platform::Node* CopyRow(const platform::Node& row, platform::Node* content, std::string name) {
  platform::Node* copy = platform::Instantiate(row, content);
  copy->name = std::move(name);
  copy->rect.localScale = {1, 1};
  copy->SetActive(true);
  return copy;
}

void StackRows(platform::Node* content, float pitch) {
  if (!content) return;
  float top = 0;
  for (const auto& child : content->Children()) {
    if (!child->ActiveSelf()) continue;
    child->rect.anchorMin = {0.5f, 1};
    child->rect.anchorMax = {0.5f, 1};
    child->rect.pivot = {0.5f, 1};
    // Y grows upwards, so rows go down as negatives: three active rows at pitch 100 sit at 0, -100
    // and -200, and the content becomes 300 tall.
    child->rect.anchoredPosition = {0, -top};
    top += pitch;
  }
  content->rect.sizeDelta.y = top;
}

void ScrollTo(platform::Node* content, float offset) {
  if (content) content->rect.anchoredPosition.y = offset;
}

platform::Button& MakeButton(platform::Node& node) {
  platform::Button* button = node.GetComponent<platform::Button>();
  return button ? *button : *node.AddComponent<platform::Button>();
}

void SetTextAt(platform::Node* node, std::string_view path, const std::string& value) {
  platform::Node* target = node ? node->Find(path) : nullptr;
  if (auto* text = target ? target->GetComponent<platform::Text>() : nullptr) text->SetText(value);
}

}  // namespace game
