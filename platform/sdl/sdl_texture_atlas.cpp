/*
 * Packs small surfaces onto shared 512 x 512 pages and gives larger ones a texture of their own.
 * Store tries StoreOnPage first, which frames the image, asks the packer for a place and uploads
 * the pixels to the texture Page supplies. The Entry it returns is the sole record of where the
 * image went, and Drop needs it to give back the page room or destroy the separate texture. The
 * destructor destroys the pages alone, so entries outside them must go through Drop.
 */
#include "platform/sdl/sdl_texture_atlas.h"

#include <SDL.h>

#include "platform/sdl/sdl_surface.h"

namespace platform {
namespace {

// The image one pixel in from each edge of a new surface, framed by copies
// of its edge pixels.
SurfacePtr Bordered(SDL_Surface* image) {
  // One 32-bit format for source and copy lets the loop move whole pixels as Uint32 and matches
  // the pages' format.
  SurfacePtr source(SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!source) return nullptr;
  const int width = source->w;
  const int height = source->h;
  SurfacePtr framed(SDL_CreateRGBSurfaceWithFormat(0, width + 2, height + 2, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!framed) return nullptr;
  // Each pixel of the frame copies the image pixel nearest to it.
  SDL_LockSurface(source.get());
  SDL_LockSurface(framed.get());
  for (int y = 0; y < height + 2; ++y) {
    // With height 3, target rows 0 to 4 read image rows 0, 0, 1, 2, 2.
    const int from_y = y == 0 ? 0 : (y > height ? height - 1 : y - 1);
    const auto* from =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source->pixels) + from_y * source->pitch);
    auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(framed->pixels) + y * framed->pitch);
    to[0] = from[0];
    SDL_memcpy(to + 1, from, static_cast<size_t>(width) * 4);
    to[width + 1] = from[width - 1];
  }
  SDL_UnlockSurface(framed.get());
  SDL_UnlockSurface(source.get());
  return framed;
}

}  // namespace

SdlTextureAtlas::~SdlTextureAtlas() {
  for (SDL_Texture* page : pages_) {
    if (page) SDL_DestroyTexture(page);
  }
}

std::optional<SdlTextureAtlas::Entry> SdlTextureAtlas::Store(SDL_Surface* surface) {
  if (!surface || surface->w <= 0 || surface->h <= 0) {
    SDL_SetError("an empty image has no texture");
    return std::nullopt;
  }
  if (surface->w + 2 <= kWidestOnPage && surface->h + 2 <= kTallestOnPage) {
    // When no page takes the image, control falls through to a texture of its own.
    if (auto entry = StoreOnPage(surface)) return entry;
  }
  SDL_Texture* own = SDL_CreateTextureFromSurface(renderer_, surface);
  if (!own) return std::nullopt;
  SDL_SetTextureBlendMode(own, SDL_BLENDMODE_BLEND);
  // The region keeps its default 0..1 coordinates, and the missing place tells Drop to destroy the
  // texture.
  return Entry{{own}, std::nullopt};
}

std::optional<SdlTextureAtlas::Entry> SdlTextureAtlas::StoreOnPage(SDL_Surface* surface) {
  SurfacePtr framed = Bordered(surface);
  if (!framed) return std::nullopt;
  std::optional<PackedPlace> place = packer_.Place(framed->w, framed->h, false);
  // The room maker may call Drop on this atlas, which frees places in the packer, so the same
  // request is worth repeating before the unrestricted one below.
  if (!place && make_room_ && make_room_()) place = packer_.Place(framed->w, framed->h, false);
  if (!place) place = packer_.Place(framed->w, framed->h);
  if (!place) return std::nullopt;
  SDL_Texture* page = Page(place->page);
  const SDL_Rect where{place->x, place->y, place->width, place->height};
  if (!page || SDL_UpdateTexture(page, &where, framed->pixels, framed->pitch) != 0) {
    // Without this the packer would keep the place taken though no entry refers to it.
    packer_.Free(*place);
    return std::nullopt;
  }
  constexpr float kTexel = 1.0f / kPageSize;
  // The coordinates leave the border out: a place 12 wide at x 0 gives 1/512 to 11/512, the
  // image's own 10 pixels.
  TextureRegion region{page, (place->x + 1) * kTexel, (place->y + 1) * kTexel, (place->x + place->width - 1) * kTexel,
                       (place->y + place->height - 1) * kTexel};
  return Entry{region, place};
}

SDL_Texture* SdlTextureAtlas::Page(int index) {
  if (index >= Pages()) pages_.resize(static_cast<size_t>(index) + 1, nullptr);
  // A reference, so that a new texture lands in pages_. If creation fails the slot stays null and
  // the next call for this index tries again.
  SDL_Texture*& page = pages_[static_cast<size_t>(index)];
  if (!page) {
    page = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
    if (page) SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
  }
  return page;
}

void SdlTextureAtlas::Drop(const Entry& entry) {
  if (entry.place) {
    packer_.Free(*entry.place);
  } else if (entry.region.texture) {
    SDL_DestroyTexture(entry.region.texture);
  }
}

}  // namespace platform
