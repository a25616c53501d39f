#include "platform/sdl/sdl_picture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/runtime/failure.h"

namespace platform {

SdlPictureCache::~SdlPictureCache() {
  for (auto* textures : {&textures_, &silhouettes_}) {
    for (auto& [file, texture] : *textures) {
      if (texture) SDL_DestroyTexture(texture);
    }
  }
}

SDL_Texture* SdlPictureCache::Get(const Picture& picture) {
  const std::string key = picture.file.string();
  if (auto found = textures_.find(key); found != textures_.end()) return found->second;
  ++loads_;
  SDL_Texture* texture = IMG_LoadTexture(renderer_, key.c_str());
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  } else {
    ReportFailure("picture \"" + picture.path + "\"", std::string("cannot decode ") + key + ": " + IMG_GetError());
  }
  textures_.emplace(key, texture);
  return texture;
}

SDL_Texture* SdlPictureCache::GetSilhouette(const Picture& picture) {
  const std::string key = picture.file.string();
  if (auto found = silhouettes_.find(key); found != silhouettes_.end()) return found->second;
  SDL_Texture* texture = nullptr;
  SDL_Surface* loaded = IMG_Load(key.c_str());
  SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  if (rgba) {
    // RGBA32 is R, G, B, A in memory order on every byte order.
    for (int y = 0; y < rgba->h; ++y) {
      auto* row = static_cast<Uint8*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
      for (int x = 0; x < rgba->w; ++x) row[4 * x] = row[4 * x + 1] = row[4 * x + 2] = 255;
    }
    texture = SDL_CreateTextureFromSurface(renderer_, rgba);
    SDL_FreeSurface(rgba);
  }
  if (!texture) {
    ReportFailure("picture \"" + picture.path + "\"",
                  std::string("cannot make the outline of ") + key + ": " + SDL_GetError());
  }
  silhouettes_.emplace(key, texture);
  return texture;
}

}  // namespace platform
