#pragma once
// Clips the element's children to its rect: nothing below it is drawn or
// touched outside that rect. Scroll views put one on their viewport.

#include "platform/runtime/component.h"

namespace platform {

class RectMask final : public Component {};

}  // namespace platform
