#pragma once
// Draws the draw list into an SDL window: the reference layout scaled to fit
// the window's pixels and centred (letterbox.h), pictures and texts as
// textured triangles through SDL_RenderGeometry, batched while the texture,
// the clip and the blend mode stay the same; highlights are added on top
// through the pictures' silhouettes. Nothing is drawn outside the layout's
// area.
//
// Only where commands changed since the last frame is drawn again (the
// damage region) over a copy of that frame: a software rasterizer's cost
// follows the pixels it fills, and an animated screen changes a small part
// of them. Through the GPU the last frame is kept in a texture the size of
// the window, which is copied to the window each frame (without render
// targets every frame is drawn whole). SDL's software renderer draws straight
// into the window's pixels, which keep the last frame themselves, and only
// the changed rectangles are sent to the display.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing/renderer.h"
#include "platform/render/damage_region.h"
#include "platform/render/letterbox.h"
#include "platform/sdl/font_lookup.h"

struct SDL_FPoint;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

class SdlPictureCache;
class SdlTextCache;
class SdlTextureAtlas;
struct TextureRegion;

class SdlRenderer final : public Renderer {
 public:
  // `window`: the window whose own pixels SDL's software renderer `renderer`
  // draws into; null for a renderer that presents its frames itself.
  SdlRenderer(SDL_Renderer* renderer, FontFace font, SDL_Window* window = nullptr);
  ~SdlRenderer() override;

  // The colour of the layout's area behind everything; the bars around it are black.
  void SetBackground(Color color) { background_ = color; }
  Color Background() const { return background_; }

  // The fit of the layout into the renderer's output pixels.
  Letterbox OutputLetterbox() const;

  // Draws the last frame again and writes it as a PNG file (the window's
  // pixels, bars included). Throws RenderError when it cannot.
  void SaveScreenshot(const std::filesystem::path& file);

  // The code points of `text` that the font cannot show.
  std::u32string MissingGlyphs(std::string_view text);
  const FontFace& Font() const;
  // How many text textures have been rendered so far.
  uint64_t TextRenders() const;
  // Pictures decoded and uploaded so far (again after being freed).
  size_t PictureLoads() const;
  // Window pixels drawn by the last frame (the damage region's area).
  long long PixelsDrawnLastFrame() const { return pixels_drawn_; }
  // Window pixels sent to the display by the last PresentFrame.
  long long PixelsPresentedLastFrame() const { return pixels_presented_; }
  // The kept frame is gone (the GPU lost its render targets, the window was
  // resized or exposed): the next frame draws whole.
  void ForgetKeptFrame() {
    kept_frame_valid_ = false;
    RequestRedraw();
  }
  // Shows what was drawn since the last call.
  void PresentFrame();

 protected:
  void Draw(const DrawList& list, const DrawList& previous) override;

 private:
  struct Batch;
  struct TextQuad;
  // Where each command of `list` lands in the window, the texts' quads and
  // the pictures' textures.
  void MeasureCommands(const DrawList& list, const Letterbox& fit);
  // The texture part a shape or picture command draws with; null when its
  // picture cannot be drawn.
  const TextureRegion* CommandRegion(const DrawCommand& command);
  // Clears `area` and draws in it every command of `list` that reaches it.
  void DrawArea(const DrawList& list, const Letterbox& fit, const PixelBox& area);
  // Where a layout point lands in the window, as SDL takes it.
  SDL_FPoint WindowPoint(Vec2 point) const;
  void LayOutText(const TextBlock& text, const Letterbox& fit, TextQuad& quad);
  void DrawText(const TextQuad& quad, const TextBlock& text, const SDL_Rect& clip);
  // The texture that keeps the last frame, made for the output size; null
  // when the renderer cannot draw into textures.
  SDL_Texture* KeptFrame(int width, int height);

  SDL_Renderer* renderer_;
  SDL_Window* window_;                      // set: drawing goes straight into its pixels
  std::vector<SDL_Rect> unpresented_;       // drawn into the window, not yet sent
  std::unique_ptr<SdlTextureAtlas> atlas_;  // goes after the caches, which give their places back to it
  std::unique_ptr<SdlPictureCache> pictures_;
  std::unique_ptr<SdlTextCache> texts_;
  std::unique_ptr<Batch> batch_;
  Color background_{0.13f, 0.14f, 0.17f, 1};

  std::vector<PixelBox> boxes_;                // this frame's commands' boxes
  std::vector<PixelBox> previous_boxes_;       // those of the frame drawn before
  std::vector<TextQuad> text_quads_;           // by text index
  std::vector<const TextureRegion*> regions_;  // by command; null: nothing to draw
  std::vector<PixelBox> clip_boxes_;           // this frame's commands' clips in the window
  SDL_Texture* kept_frame_ = nullptr;
  int kept_width_ = 0;
  int kept_height_ = 0;
  bool kept_frame_valid_ = false;
  bool render_targets_work_ = true;
  Color kept_background_{};
  long long pixels_drawn_ = 0;
  long long pixels_presented_ = 0;
};

}  // namespace platform
