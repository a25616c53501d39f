#pragma once
// Shared interface routines. FillGrid shows the first `count` children of a
// container and hides the rest; the first child is the template, copied when
// the container has fewer children than asked for.

#include <any>
#include <functional>

namespace platform {
class Node;
}

namespace game {

class Help {
 public:
  // (element, requested count, running index, newly made, caller's data)
  using OnInitCompleted = std::function<void(platform::Node* go, int totalCount, int index, bool isNew,
                                             const std::any& data)>;

  // Without useForInit no copies are made; a container without children is left alone.
  static void FillGrid(platform::Node* parent, int count, const OnInitCompleted& useForInit, const std::any& data);
};

}  // namespace game
