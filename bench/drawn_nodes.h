#pragma once
// What one frame's draw list shows, by node: a node counts as drawn when a
// command of the list comes from it or from anything below it. Texts are
// kept with what they showed, so a check can tell a drawn counter from an
// empty one.

#include <cstddef>
#include <string>
#include <unordered_map>

#include "platform/render/draw_list.h"
#include "platform/runtime/node.h"
#include "platform/ui/text.h"

namespace bench {

class DrawnNodes {
 public:
  explicit DrawnNodes(const platform::DrawList& list) : commands_(list.Commands().size()) {
    for (const platform::DrawCommand& command : list.Commands()) {
      const platform::Node* node = command.node.Get();
      if (!node) continue;
      if (command.kind == platform::DrawCommand::Kind::Text) texts_[node] = list.Text(command).text;
      for (; node; node = node->Parent()) ++below_[node];
    }
  }

  bool Drawn(const platform::Node* node) const { return node && below_.count(node) > 0; }
  // The commands that come from `node` and everything below it.
  size_t CommandsUnder(const platform::Node* node) const {
    auto found = below_.find(node);
    return found == below_.end() ? 0 : found->second;
  }
  size_t Commands() const { return commands_; }
  // The label drawn with the text it holds now, and that text not empty.
  bool ShowsItsText(const platform::Text* label) const {
    if (!label || label->text.empty()) return false;
    auto found = texts_.find(label->GetNode());
    return found != texts_.end() && found->second == label->text;
  }

 private:
  size_t commands_;
  std::unordered_map<const platform::Node*, size_t> below_;
  std::unordered_map<const platform::Node*, std::string> texts_;
};

}  // namespace bench
