#include "platform/sdl/sdl_text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/render/render_error.h"
#include "platform/render/text_layout.h"
#include "platform/render/utf8.h"
#include "platform/runtime/failure.h"
#include "platform/sdl/sdl_surface.h"

namespace platform {
namespace {

int TtfStyle(FontStyle style) {
  switch (style) {
    case FontStyle::Normal: return TTF_STYLE_NORMAL;
    case FontStyle::Bold: return TTF_STYLE_BOLD;
    case FontStyle::Italic: return TTF_STYLE_ITALIC;
    case FontStyle::BoldAndItalic: return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
  }
  return TTF_STYLE_NORMAL;
}

// A transparent white surface: blending white glyphs onto it keeps the
// colour white and composes only the coverage, so the texture tints cleanly.
SurfacePtr BlankSurface(int width, int height) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) throw RenderError(std::string("cannot make a text surface: ") + SDL_GetError());
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
  return surface;
}

SurfacePtr RenderLine(TTF_Font* font, const std::string& line) {
  if (line.empty()) return nullptr;
  return SurfacePtr(TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255}));
}

void Blit(SDL_Surface* source, SDL_Surface* target, int x, int y) {
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
  SDL_Rect where{x, y, source->w, source->h};
  SDL_BlitSurface(source, nullptr, target, &where);
}

}  // namespace

size_t TextTextureKeyHash::operator()(const TextTextureKey& key) const {
  size_t hash = std::hash<std::string>{}(key.text);
  for (int part : {key.pixel_size, static_cast<int>(key.font_style), key.wrap_width, key.line_spacing_milli,
                   key.horizontal_alignment, key.outline}) {
    hash ^= std::hash<int>{}(part) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
  }
  return hash;
}

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, SdlTextureAtlas& atlas, FontFace font)
    : renderer_(renderer), atlas_(atlas), font_(std::move(font)) {
  if (!TTF_WasInit() && TTF_Init() != 0) throw RenderError(std::string("SDL_ttf: ") + TTF_GetError());
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  max_texture_width_ = info.max_texture_width > 0 ? info.max_texture_width : 8192;
  max_texture_height_ = info.max_texture_height > 0 ? info.max_texture_height : 8192;
  atlas_.SetRoomMaker([this] { return DropUnused(kUnusedFramesWhenShort); });
  // Fail now rather than at the first text: the font must open.
  FontFor(16, FontStyle::Normal, 0);
}

SdlTextCache::~SdlTextCache() {
  atlas_.SetRoomMaker(nullptr);
  for (auto& [key, texture] : textures_) Drop(texture);
  for (auto& [key, sized] : fonts_) TTF_CloseFont(sized.font);
}

TTF_Font* SdlTextCache::FontFor(int pixel_size, FontStyle style, int outline) {
  const auto key = std::make_pair(style, outline);
  auto found = fonts_.find(key);
  if (found == fonts_.end()) {
    // Read from the file as FreeType needs it: the parts it keeps it copies,
    // and the file's pages stay in the page cache instead of this process.
    SDL_RWops* bytes = SDL_RWFromFile(font_.file.c_str(), "rb");
    TTF_Font* font = bytes ? TTF_OpenFontIndexRW(bytes, 1, pixel_size, font_.index) : nullptr;
    if (!font) throw RenderError("cannot open font " + font_.file.string() + ": " + TTF_GetError());
    TTF_SetFontStyle(font, TtfStyle(style));
    TTF_SetFontOutline(font, outline);
    found = fonts_.emplace(key, SizedFont{font, pixel_size}).first;
  }
  // A face of a Chinese font holds a few hundred kilobytes: one per style
  // and outline, set to each size as texts ask for it (texts render once).
  SizedFont& sized = found->second;
  if (sized.pixel_size != pixel_size) {
    if (TTF_SetFontSize(sized.font, pixel_size) != 0) {
      throw RenderError("cannot set font " + font_.file.string() + " to " + std::to_string(pixel_size) +
                        " pixels: " + TTF_GetError());
    }
    sized.pixel_size = pixel_size;
  }
  return sized.font;
}

const TextTexture* SdlTextCache::Get(const TextTextureKey& key) {
  auto found = textures_.find(key);
  if (found == textures_.end()) {
    TextTexture rendered;
    // A text that fails is kept as drawing nothing, so it is reported once.
    RunGuardedAt([&] { return "text \"" + key.text + "\""; }, [&] { rendered = Render(key); });
    found = textures_.emplace(key, rendered).first;
    ++renders_;
  }
  found->second.last_used_frame = frame_;
  return found->second.fill ? &found->second : nullptr;
}

void SdlTextCache::EndFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;  // a sweep now and then is enough
  DropUnused(kUnusedFramesKept);
}

bool SdlTextCache::DropUnused(uint64_t frames) {
  bool dropped = false;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.last_used_frame > frames) {
      Drop(it->second);
      it = textures_.erase(it);
      dropped = true;
    } else {
      ++it;
    }
  }
  return dropped;
}

std::u32string SdlTextCache::MissingGlyphs(std::string_view text) {
  TTF_Font* font = FontFor(16, FontStyle::Normal, 0);
  std::u32string missing;
  for (size_t at = 0; at < text.size();) {
    const char32_t code_point = DecodeUtf8(text, at);
    if (code_point == '\n' || code_point == '\r') continue;
    if (!TTF_GlyphIsProvided32(font, code_point) && missing.find(code_point) == std::u32string::npos) {
      missing.push_back(code_point);
    }
  }
  return missing;
}

TextTexture SdlTextCache::Render(const TextTextureKey& key) {
  TTF_Font* font = FontFor(key.pixel_size, key.font_style, 0);
  TTF_Font* outline_font = key.outline > 0 ? FontFor(key.pixel_size, key.font_style, key.outline) : nullptr;

  const auto measure = [font](std::string_view piece) {
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(font, std::string(piece).c_str(), &width, &height);
    return static_cast<float>(width);
  };
  const std::vector<std::string> lines = BreakLines(key.text, static_cast<float>(key.wrap_width), measure);

  std::vector<SurfacePtr> fills;
  int block_width = 0;
  for (const std::string& line : lines) {
    fills.push_back(RenderLine(font, line));
    if (fills.back()) block_width = std::max(block_width, fills.back()->w);
  }
  if (block_width == 0) return {};

  const int padding = key.outline;
  const int line_height =
      std::max(0, static_cast<int>(std::lround(TTF_FontLineSkip(font) * (key.line_spacing_milli / 1000.0))));
  const int line_count = static_cast<int>(lines.size());
  int width = block_width + 2 * padding;
  int height = (line_count - 1) * line_height + TTF_FontHeight(font) + 2 * padding;
  // A text larger than a texture may be keeps its top-left part.
  width = std::min(width, max_texture_width_);
  height = std::min(height, max_texture_height_);

  SurfacePtr fill = BlankSurface(width, height);
  SurfacePtr outline = outline_font ? BlankSurface(width, height) : nullptr;
  for (int i = 0; i < line_count; ++i) {
    if (!fills[i]) continue;
    const int x = padding + static_cast<int>(std::lround((block_width - fills[i]->w) * key.horizontal_alignment / 2.0));
    const int y = padding + i * line_height;
    if (y >= height) break;
    if (outline) {
      if (SurfacePtr ring = RenderLine(outline_font, lines[i])) {
        // The outlined glyphs are larger by the outline on every side.
        Blit(ring.get(), outline.get(), x - (ring->w - fills[i]->w) / 2, y - (ring->h - fills[i]->h) / 2);
      }
    }
    Blit(fills[i].get(), fill.get(), x, y);
  }

  TextTexture texture;
  texture.width = width;
  texture.height = height;
  texture.padding = padding;
  // The outline first, so that it and the fill drawn over it sit side by side.
  if (outline) texture.outline = atlas_.Store(outline.get());
  texture.fill = atlas_.Store(fill.get());
  if (!texture.fill) {
    ReportFailure("text \"" + key.text + "\"", std::string("cannot make a texture: ") + SDL_GetError());
    Drop(texture);
    return {};
  }
  return texture;
}

void SdlTextCache::Drop(const TextTexture& texture) {
  if (texture.fill) atlas_.Drop(*texture.fill);
  if (texture.outline) atlas_.Drop(*texture.outline);
}

}  // namespace platform
