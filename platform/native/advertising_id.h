#pragma once
// The advertising identifier, asked for asynchronously as the phone's
// advertising-id service is. The desktop stand-in keeps a generated id in the
// private data directory ("advertising-id") and answers on the main loop a
// short while after the request.

#include <functional>
#include <string>

namespace platform {

// advertising id, whether tracking is enabled, error text (empty on success).
using AdvertisingIdCallback =
    std::function<void(const std::string& advertising_id, bool tracking_enabled, const std::string& error)>;

// How long the stand-in takes to answer.
inline constexpr double kAdvertisingIdAnswerSeconds = 0.2;

// Main thread. Returns whether the request was accepted; only an accepted
// request is answered, always on the main loop of the current runtime and
// never before the next frame. False when no runtime runs.
bool RequestAdvertisingId(AdvertisingIdCallback on_answer);

}  // namespace platform
