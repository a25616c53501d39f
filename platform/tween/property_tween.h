#pragma once
// A tween of one property: the timing core plus an applier.

#include <memory>

#include "platform/tween/tween_applier.h"
#include "platform/tween/tween_state.h"

namespace platform {

class PropertyTween final : public TweenState {
 public:
  PropertyTween(double duration, std::unique_ptr<TweenApplier> applier);

 protected:
  bool Startup() override;
  void Evaluate(int64_t loop, double fraction, bool quiet) override;

 private:
  std::unique_ptr<TweenApplier> applier_;
};

}  // namespace platform
