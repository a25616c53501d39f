#include "platform/drawing/renderer.h"

#include "platform/runtime/runtime.h"

namespace platform {

void Renderer::RenderFrame(SceneManager& scenes) {
  builder_.Build(scenes, list_);
  Draw(list_);
  ++frames_;
}

void AttachRenderer(Runtime& runtime, Renderer& renderer) {
  runtime.AddFrameHook(FramePhase::Render, [&runtime, &renderer] { renderer.RenderFrame(runtime.Scenes()); });
}

}  // namespace platform
