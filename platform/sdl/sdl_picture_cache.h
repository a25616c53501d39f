#pragma once
// Picture textures of one SDL renderer, loaded from their PNG files on first
// use. Small ones share the atlas's pages (sdl_texture_atlas.h) and stay;
// a large one, with a texture of its own, is freed after a few seconds'
// worth of drawn frames without it (the loading screen's background, a
// screen left) and loaded again when drawn again. A picture that cannot be
// decoded is reported once and then drawn as nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/res/picture.h"
#include "platform/sdl/sdl_surface.h"
#include "platform/sdl/sdl_texture_atlas.h"

struct SDL_Renderer;

namespace platform {

class SdlPictureCache {
 public:
  explicit SdlPictureCache(SdlTextureAtlas& atlas) : atlas_(atlas) {}
  ~SdlPictureCache();
  SdlPictureCache(const SdlPictureCache&) = delete;
  SdlPictureCache& operator=(const SdlPictureCache&) = delete;

  // Null when the picture's file cannot be decoded.
  const TextureRegion* Get(const Picture& picture);
  // The picture's coverage: white where it is opaque, with its alpha. Null
  // when the file cannot be decoded.
  const TextureRegion* GetSilhouette(const Picture& picture);
  size_t Loads() const { return loads_; }
  // Frees the large pictures unused for kUnusedFramesKept frames; once per drawn frame.
  void EndFrame();

  static constexpr uint64_t kUnusedFramesKept = 180;

 private:
  struct Kept {
    std::optional<SdlTextureAtlas::Entry> entry;  // none: the file could not be decoded
    uint64_t last_used_frame = 0;
  };
  using Stored = std::unordered_map<std::string, Kept>;
  const TextureRegion* Use(Kept& kept);
  static Kept* Find(Stored& stored, const std::string& key);
  const TextureRegion* Keep(Stored& stored, const std::string& key, SurfacePtr surface);

  SdlTextureAtlas& atlas_;
  Stored textures_;
  Stored silhouettes_;
  uint64_t frame_ = 0;
  size_t loads_ = 0;
};

}  // namespace platform
