#pragma once
// Draws the draw list into an SDL window: the reference layout scaled to fit
// the window's pixels and centred (letterbox.h), pictures and texts as
// textured triangles through SDL_RenderGeometry, batched while the texture,
// the clip and the blend mode stay the same; highlights are added on top
// through the pictures' silhouettes. Nothing is drawn outside the layout's
// area.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing/renderer.h"
#include "platform/render/letterbox.h"
#include "platform/sdl/font_lookup.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class SdlPictureCache;
class SdlTextCache;
class SdlTextureAtlas;

class SdlRenderer final : public Renderer {
 public:
  SdlRenderer(SDL_Renderer* renderer, FontFace font);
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

 protected:
  void Draw(const DrawList& list) override;

 private:
  struct Batch;
  void DrawText(const TextBlock& text, const Letterbox& fit);

  SDL_Renderer* renderer_;
  std::unique_ptr<SdlTextureAtlas> atlas_;  // goes after the caches, which give their places back to it
  std::unique_ptr<SdlPictureCache> pictures_;
  std::unique_ptr<SdlTextCache> texts_;
  std::unique_ptr<Batch> batch_;
  Color background_{0.13f, 0.14f, 0.17f, 1};
};

}  // namespace platform
