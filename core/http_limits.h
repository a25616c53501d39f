#pragma once
// The deadline and answer size limit of the `http` settings, applied to a
// request to one of the game's services.

#include "core/settings.h"
#include "platform/http/http_client.h"

namespace game {

platform::HttpRequest WithHttpLimits(platform::HttpRequest request,
                                     const Settings::Http& http = Settings::Current().http);

}  // namespace game
