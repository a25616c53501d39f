#pragma once
// What a widget needs of a text it shows (a caption, a typed text): the text
// component implements it. Widgets keep the text's node and look it up there,
// so any text-showing component works.

#include <string>

#include "platform/runtime/node.h"

namespace platform {

class ITextTarget {
 public:
  virtual ~ITextTarget() = default;
  virtual void SetText(const std::string& utf8) = 0;
  virtual std::string GetText() const = 0;
};

// The text target on `node`, or null (also for a null node).
inline ITextTarget* TextTargetOf(Node* node) { return node ? node->GetComponent<ITextTarget>() : nullptr; }

}  // namespace platform
