#include "platform/sdl/sdl_picture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/runtime/failure.h"

namespace platform {

SdlPictureCache::~SdlPictureCache() {
  for (Stored* stored : {&textures_, &silhouettes_}) {
    for (auto& [file, kept] : *stored) {
      if (kept.entry) atlas_.Drop(*kept.entry);
    }
  }
}

// The stored picture (null when it could not be decoded), marked as used.
const TextureRegion* SdlPictureCache::Use(Kept& kept) {
  kept.last_used_frame = frame_;
  return kept.entry ? &kept.entry->region : nullptr;
}

// The picture stored under the key; null when there is none.
SdlPictureCache::Kept* SdlPictureCache::Find(Stored& stored, const std::string& key) {
  const auto found = stored.find(key);
  return found == stored.end() ? nullptr : &found->second;
}

// Stores the surface under the key; null when no texture could be made.
const TextureRegion* SdlPictureCache::Keep(Stored& stored, const std::string& key, SurfacePtr surface) {
  std::optional<SdlTextureAtlas::Entry> entry = surface ? atlas_.Store(surface.get()) : std::nullopt;
  return Use(stored.insert_or_assign(key, Kept{std::move(entry), frame_}).first->second);
}

void SdlPictureCache::EndFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;  // a sweep now and then is enough
  for (Stored* stored : {&textures_, &silhouettes_}) {
    for (auto it = stored->begin(); it != stored->end();) {
      const std::optional<SdlTextureAtlas::Entry>& entry = it->second.entry;
      if (entry && !entry->place && frame_ - it->second.last_used_frame > kUnusedFramesKept) {
        atlas_.Drop(*entry);
        it = stored->erase(it);
      } else {
        ++it;
      }
    }
  }
}

const TextureRegion* SdlPictureCache::Get(const Picture& picture) {
  // Asked for every shown picture every frame: the path's own text is the key.
  const std::string& key = picture.file.native();
  if (Kept* kept = Find(textures_, key)) return Use(*kept);
  ++loads_;
  SurfacePtr loaded(IMG_Load(key.c_str()));
  const std::string why = loaded ? "" : std::string("cannot decode ") + key + ": " + IMG_GetError();
  const TextureRegion* region = Keep(textures_, key, std::move(loaded));
  if (!region) {
    ReportFailure("picture \"" + picture.path + "\"",
                  why.empty() ? std::string("cannot make a texture of ") + key + ": " + SDL_GetError() : why);
  }
  return region;
}

const TextureRegion* SdlPictureCache::GetSilhouette(const Picture& picture) {
  const std::string& key = picture.file.native();
  if (Kept* kept = Find(silhouettes_, key)) return Use(*kept);
  const SurfacePtr loaded(IMG_Load(key.c_str()));
  SurfacePtr rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (rgba) {
    // RGBA32 is R, G, B, A in memory order on every byte order.
    for (int y = 0; y < rgba->h; ++y) {
      auto* row = static_cast<Uint8*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
      for (int x = 0; x < rgba->w; ++x) row[4 * x] = row[4 * x + 1] = row[4 * x + 2] = 255;
    }
  }
  const TextureRegion* region = Keep(silhouettes_, key, std::move(rgba));
  if (!region) {
    ReportFailure("picture \"" + picture.path + "\"",
                  std::string("cannot make the outline of ") + key + ": " + SDL_GetError());
  }
  return region;
}

}  // namespace platform
