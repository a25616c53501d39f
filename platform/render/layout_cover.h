#pragma once
// A plain, fully opaque rectangle over the whole layout (a page-like
// backdrop) hides everything drawn before it: nothing of that is seen, so it
// need not be drawn, nor count as a change when it moves.

#include <cstddef>

#include "platform/render/draw_list.h"

namespace platform {

// Whether the command at `index` covers the whole layout with one opaque colour.
bool IsLayoutCover(const DrawList& list, size_t index);

// The index of the last command of `list` that covers the whole layout with
// one opaque colour; 0 when none does.
size_t LastLayoutCover(const DrawList& list);

}  // namespace platform
