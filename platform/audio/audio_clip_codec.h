#pragma once
// Layout fields of type AudioClipRef: a packaged clip path, "" or null for
// none. Binding loads the clip through the runtime's audio device; a missing
// clip binds as none (reported once by the device) rather than failing the
// layout, since a silent screen is still a working one.

#include "platform/audio/audio_clip.h"
#include "platform/res/field_codec.h"

namespace platform {

template <>
struct FieldCodec<AudioClipRef> {
  static void Read(const nlohmann::json& value, AudioClipRef& out, BindContext& context);
  static nlohmann::json Write(const AudioClipRef& value, const WriteContext&) {
    return value ? nlohmann::json(value->Path()) : nlohmann::json(nullptr);
  }
};

}  // namespace platform
