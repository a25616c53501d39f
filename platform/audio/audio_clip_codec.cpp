/*
 * Turns a layout's path value into a clip loaded through the audio device.
 */
#include "platform/audio/audio_clip_codec.h"

#include "platform/audio/audio.h"

namespace platform {

void FieldCodec<AudioClipRef>::Read(const nlohmann::json& value, AudioClipRef& out, BindContext& context) {
  // Cleared first, so a null or empty value leaves no earlier clip behind.
  out.reset();
  if (value.is_null() || (value.is_string() && value.get<std::string>().empty())) return;
  if (!value.is_string()) context.Fail("expected an audio clip path");
  out = Audio::Device().LoadClip(value.get<std::string>());
}

}  // namespace platform
