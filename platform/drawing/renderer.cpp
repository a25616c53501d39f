/*
 * Compares each shown frame's new draw list with the one drawn last, and draws only on a
 * difference or a requested redraw.
 */
#include "platform/drawing/renderer.h"

#include <utility>

#include "platform/runtime/runtime.h"

namespace platform {

void Renderer::RenderFrame(SceneManager& scenes) {
  ++frames_;
  drew_last_frame_ = false;
  if (!Shows()) {
    stale_from_ = &scenes;
    return;
  }
  builder_.Build(scenes, next_);
  if (next_ == list_ && !redraw_requested_) return;
  // After the swap next_ holds the list drawn before, which Draw receives as the previous one.
  std::swap(list_, next_);
  redraw_requested_ = false;
  Draw(list_, next_);
  drew_last_frame_ = true;
  ++frames_drawn_;
}

const DrawList& Renderer::LastFrame() const {
  if (stale_from_) {
    builder_.Build(*stale_from_, list_);
    stale_from_ = nullptr;
  }
  return list_;
}

void AttachRenderer(Runtime& runtime, Renderer& renderer) {
  runtime.AddFrameHook(FramePhase::Render, [&runtime, &renderer] { renderer.RenderFrame(runtime.Scenes()); });
}

}  // namespace platform
