/*
 * Fills a container with a requested number of elements, reusing its children before copying the
 * first one.
 */
#include "core/help.h"

#include "platform/res/template.h"
#include "platform/runtime/node.h"

namespace game {

void Help::FillGrid(platform::Node* parent, int count, const OnInitCompleted& useForInit, const std::any& data) {
  if (!parent || parent->ChildCount() == 0) return;
  int index = 0;
  const int existing = static_cast<int>(parent->ChildCount());
  for (int i = 0; i < existing; ++i) {
    platform::Node* child = parent->Child(static_cast<size_t>(i));
    if (i < count) {
      child->SetActive(true);
      if (useForInit) useForInit(child, count, index++, false, data);
    } else {
      child->SetActive(false);
    }
  }
  if (!useForInit) return;
  // With 3 children and a count of 5, indexes 0 to 2 are reused and 3 and 4 are copies; with a
  // count of 2 the third child is hidden and this loop does not run.
  for (int i = existing; i < count; ++i) {
    platform::Node* copy = platform::Instantiate(*parent->Child(0), parent);
    copy->SetActive(true);
    useForInit(copy, count, index++, true, data);
  }
}

}  // namespace game
