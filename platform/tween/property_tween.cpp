#include "platform/tween/property_tween.h"

namespace platform {

PropertyTween::PropertyTween(double one_loop, std::unique_ptr<TweenApplier> applier)
    : TweenState(one_loop, kDefaultEase), applier_(std::move(applier)) {}

bool PropertyTween::Startup() { return applier_->Start(); }

void PropertyTween::Evaluate(int64_t loop, double fraction, bool /*quiet*/) {
  const float t = static_cast<float>(LoopRunsBackwards(loop) ? 1 - fraction : fraction);
  // The ends are exact whatever rounding the curve has, so a finished tween
  // leaves exactly its end value (or its start value after a return loop).
  const float progress = t <= 0 ? 0.0f : t >= 1 ? 1.0f : EaseAt(ease, t);
  if (!applier_->Apply(progress)) MarkTargetLost();
}

}  // namespace platform
