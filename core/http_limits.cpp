/*
 * Copies two limits from the settings into a request taken by value and hands it back.
 */
#include "core/http_limits.h"

#include <utility>

namespace game {

platform::HttpRequest WithHttpLimits(platform::HttpRequest request, const Settings::Http& http) {
  request.deadline_seconds = http.deadline_seconds;
  request.max_body_bytes = static_cast<std::size_t>(http.max_answer_bytes);
  return request;
}

}  // namespace game
