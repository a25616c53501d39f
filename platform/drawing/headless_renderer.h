#pragma once
// The renderer of headless runs: it builds draw lists with the same code as
// the window's renderer, and draws nothing. By default it builds every
// frame's list at the frame's drawing step, as a window would, so a check
// after the frame sees what that frame drew. A run that looks at no frames
// (the game's --headless) builds only when a list is asked for: LastFrame
// then gives the screens as they are at that moment.

#include "platform/drawing/renderer.h"

namespace platform {

class HeadlessRenderer final : public Renderer {
 public:
  enum class Building { EveryFrame, OnRequest };

  explicit HeadlessRenderer(Building building = Building::EveryFrame) : building_(building) {}

 protected:
  void Draw(const DrawList& /*list*/, const DrawList& /*previous*/) override {}
  bool Shows() const override { return building_ == Building::EveryFrame; }

 private:
  Building building_;
};

}  // namespace platform
