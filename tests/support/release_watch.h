#pragma once
// Tells when the code under test lets go of a callback: a token captured in
// the callback goes with the callback's last copy, whether it ran or was
// dropped. A test that checks a callback was dropped waits for that moment
// instead of guessing how long the drop takes.

#include <chrono>
#include <future>
#include <memory>

namespace testsupport {

class ReleaseWatch {
 public:
  // The token to capture in the one callback watched.
  std::shared_ptr<void> Token() {
    auto promise = std::make_shared<std::promise<void>>();
    released_ = promise->get_future();
    return std::shared_ptr<void>(nullptr, [promise](void*) { promise->set_value(); });
  }

  // False when the callback is still held after `limit`.
  bool WaitReleased(std::chrono::seconds limit = std::chrono::seconds(10)) {
    return released_.wait_for(limit) == std::future_status::ready;
  }

 private:
  std::future<void> released_;
};

}  // namespace testsupport
