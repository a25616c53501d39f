#pragma once
// Rows of a scrolled list: copies of a row template stacked from the top of
// the list's content in child order (inactive children, such as the
// template itself, take no place), and the texts inside a row.

#include <string>
#include <string_view>

#include "platform/runtime/node.h"
#include "platform/ui/button.h"

namespace game {

// A shown copy of `row` as the last child of `content`, named `name`.
platform::Node* CopyRow(const platform::Node& row, platform::Node* content, std::string name);

// Puts the active children of `content` one under another, `pitch` apart,
// the first at the top, and makes the content as tall as they are.
void StackRows(platform::Node* content, float pitch);

// Scrolls the content so that `offset` of it lies above the top of its view.
void ScrollTo(platform::Node* content, float offset);

// The copy's button (row templates carry none, so that only wired copies
// take presses).
platform::Button& MakeButton(platform::Node& node);

// Sets the Text at `path` below `node`; a missing element is skipped.
void SetTextAt(platform::Node* node, std::string_view path, const std::string& value);

}  // namespace game
