#include "core/help.h"

#include <vector>

#include "platform/res/template.h"

namespace game {

void Help::FillGrid(platform::Node* parent, int count, const OnInitCompleted& useForInit, const std::any& data) {
  if (!parent || parent->ChildCount() == 0) return;
  platform::Ref<platform::Node> first = parent->Child(0);
  // The initialiser may rearrange the children; work from the list as it was.
  std::vector<platform::Ref<platform::Node>> children;
  for (const auto& child : parent->Children()) children.emplace_back(child.get());

  int index = 0;
  for (size_t position = 0; position < children.size(); ++position) {
    platform::Node* child = children[position].Get();
    if (!child) continue;
    if (static_cast<int>(position) < count) {
      child->SetActive(true);
      if (useForInit) useForInit(child, count, index++, false, data);
    } else {
      child->SetActive(false);
    }
  }
  if (!useForInit) return;
  for (int missing = static_cast<int>(children.size()); missing < count; ++missing) {
    const platform::Node* source = first.Get();
    if (!source) return;
    // Added as a child, so it keeps its rect in the parent's layout.
    platform::Node* copy = platform::Instantiate(*source, parent);
    useForInit(copy, count, index++, true, data);
  }
}

}  // namespace game
