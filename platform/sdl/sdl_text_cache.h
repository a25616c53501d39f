#pragma once
// Text textures of one SDL renderer, through SDL_ttf and the game's font.
//
// A text is rendered once per (text, pixel size, style, wrap width, line
// spacing, alignment, outline width) in white, with its outline as a second
// white texture; the draw tints them, so colour and alpha changes cost
// nothing. Textures unused for a few seconds' worth of frames are freed.
// Texts share the atlas's pages with small pictures (sdl_texture_atlas.h).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/render/text_style.h"
#include "platform/sdl/font_lookup.h"
#include "platform/sdl/sdl_texture_atlas.h"

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace platform {

struct TextTextureKey {
  std::string text;
  int pixel_size = 0;
  FontStyle font_style = FontStyle::Normal;
  int wrap_width = 0;  // pixels; 0: lines break only at "\n"
  int line_spacing_milli = 1000;
  int horizontal_alignment = 0;  // 0 left, 1 centre, 2 right
  int outline = 0;               // pixels
  friend bool operator==(const TextTextureKey&, const TextTextureKey&) = default;
};

struct TextTextureKeyHash {
  size_t operator()(const TextTextureKey& key) const;
};

// A rendered text: `fill` and (when outlined) `outline`, both `width` x
// `height` pixels; the glyphs start `padding` pixels in from each edge.
struct TextTexture {
  std::optional<SdlTextureAtlas::Entry> fill;
  std::optional<SdlTextureAtlas::Entry> outline;
  int width = 0;
  int height = 0;
  int padding = 0;
  uint64_t last_used_frame = 0;
};

class SdlTextCache {
 public:
  // Frames a text may go unused before its textures are freed.
  static constexpr uint64_t kUnusedFramesKept = 180;
  // Before the atlas takes another page, texts unused for this many frames
  // make room instead (a counter that changes each frame leaves a trail).
  static constexpr uint64_t kUnusedFramesWhenShort = 2;

  SdlTextCache(SDL_Renderer* renderer, SdlTextureAtlas& atlas, FontFace font);
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  // The textures for a key, rendered on first use; null when the text draws nothing.
  const TextTexture* Get(const TextTextureKey& key);
  // Frees what went unused; once per frame.
  void EndFrame();

  // The code points of `text` the font has no glyph for.
  std::u32string MissingGlyphs(std::string_view text);
  const FontFace& Font() const { return font_; }
  // How many texts have been rendered (not found in the cache).
  uint64_t Renders() const { return renders_; }
  size_t Size() const { return textures_.size(); }

 private:
  _TTF_Font* FontFor(int pixel_size, FontStyle style, int outline);
  TextTexture Render(const TextTextureKey& key);
  void Drop(const TextTexture& texture);
  // Frees the texts unused for more than `frames`; true when there were any.
  bool DropUnused(uint64_t frames);

  SDL_Renderer* renderer_;
  SdlTextureAtlas& atlas_;
  FontFace font_;
  struct SizedFont {
    _TTF_Font* font = nullptr;
    int pixel_size = 0;
  };
  std::map<std::pair<FontStyle, int>, SizedFont> fonts_;  // by style and outline
  std::unordered_map<TextTextureKey, TextTexture, TextTextureKeyHash> textures_;
  uint64_t frame_ = 0;
  uint64_t renders_ = 0;
  int max_texture_width_ = 0;
  int max_texture_height_ = 0;
};

}  // namespace platform
