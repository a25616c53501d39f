#pragma once
// The renderer of headless runs: it builds every frame's draw list like the
// window's renderer, so layouts meet the same drawing code, and draws nothing.

#include "platform/drawing/renderer.h"

namespace platform {

class HeadlessRenderer final : public Renderer {
 protected:
  void Draw(const DrawList& /*list*/) override {}
};

}  // namespace platform
