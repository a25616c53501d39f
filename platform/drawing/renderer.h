#pragma once
// Draws the screens. Both renderers (the SDL window's and the headless one)
// share the draw-list building; they differ in Draw and in when they build.
//
// A renderer that shows its frames builds the list every frame and draws it
// only when it differs from the list drawn last (any change of a node, a
// text, a picture, a colour or a position changes the list), or when a
// redraw is asked for (the window was exposed or resized): a screen on which
// nothing moves is neither drawn nor presented again. Comparing the lists,
// rather than trusting flags set by writers, catches every change, whoever
// made it. A renderer whose frames nobody sees builds the list only when it
// is asked for (LastFrame).

#include <cstdint>

#include "platform/drawing/draw_list_builder.h"
#include "platform/render/draw_list.h"

namespace platform {

class Runtime;
class SceneManager;

class Renderer {
 public:
  virtual ~Renderer() = default;

  // This frame's drawing, at the runtime's drawing step.
  void RenderFrame(SceneManager& scenes);
  // The list of the last frame: the one built last, which stays valid after
  // its nodes are gone; for a renderer that builds on request, the one built
  // now from the screens.
  const DrawList& LastFrame() const;
  uint64_t FramesRendered() const { return frames_; }
  // Frames whose list was drawn (a window presents those).
  uint64_t FramesDrawn() const { return frames_drawn_; }
  // True when the last frame drew (and so has something to present).
  bool DrewLastFrame() const { return drew_last_frame_; }
  // The next frame draws even when nothing in it changed.
  void RequestRedraw() { redraw_requested_ = true; }

 protected:
  // Draws `list`; `previous` is the list drawn before it (empty at first),
  // for a renderer that redraws only what changed.
  virtual void Draw(const DrawList& list, const DrawList& previous) = 0;
  // False for a renderer whose drawing nobody sees: it builds on request.
  virtual bool Shows() const { return true; }

 private:
  mutable DrawListBuilder builder_;
  mutable DrawList list_;
  DrawList next_;
  mutable SceneManager* stale_from_ = nullptr;  // set while list_ is behind the screens
  uint64_t frames_ = 0;
  uint64_t frames_drawn_ = 0;
  bool drew_last_frame_ = false;
  bool redraw_requested_ = true;
};

// Renders every frame of `runtime` at its drawing step. The renderer must
// outlive the runtime's frames.
void AttachRenderer(Runtime& runtime, Renderer& renderer);

}  // namespace platform
