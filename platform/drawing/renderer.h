#pragma once
// Draws the screens once per frame. Both renderers (the SDL window's and the
// headless one) share the draw-list building; they differ only in Draw.

#include <cstdint>

#include "platform/drawing/draw_list_builder.h"
#include "platform/render/draw_list.h"

namespace platform {

class Runtime;
class SceneManager;

class Renderer {
 public:
  virtual ~Renderer() = default;

  // Builds this frame's draw list from the screens and draws it.
  void RenderFrame(SceneManager& scenes);
  // The list drawn last; it stays valid after its nodes are gone.
  const DrawList& LastFrame() const { return list_; }
  uint64_t FramesRendered() const { return frames_; }

 protected:
  virtual void Draw(const DrawList& list) = 0;

 private:
  DrawListBuilder builder_;
  DrawList list_;
  uint64_t frames_ = 0;
};

// Renders every frame of `runtime` at its drawing step. The renderer must
// outlive the runtime's frames.
void AttachRenderer(Runtime& runtime, Renderer& renderer);

}  // namespace platform
