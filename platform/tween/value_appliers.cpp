// Custom float values and colours.
#include <cmath>

#include "platform/runtime/object.h"
#include "platform/tween/appliers.h"

namespace platform {
namespace {

// There is no owner to check, so Start and Apply report true every time. The getter is read once,
// in Start; from then on each Apply overwrites whatever else has set the value.
class FloatApplier final : public TweenApplier {
 public:
  FloatApplier(std::function<float()> getter, std::function<void(float)> setter, float end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  bool Start() override {
    start_ = getter_();
    return true;
  }

  bool Apply(float progress) override {
    // Progress is not clamped, so an overshooting ease passes the end: from 10 to 20, a progress
    // of 1.1 writes 21.
    setter_(std::lerp(start_, end_, progress));
    return true;
  }

 private:
  std::function<float()> getter_;
  std::function<void(float)> setter_;
  float start_ = 0;
  float end_;
};

// Fades a whole colour or only its alpha. The owner handle is checked before each use of the raw
// target pointer, which dangles once the owner is destroyed.
class ColorApplier final : public TweenApplier {
 public:
  ColorApplier(Object& owner, ColorTarget& target, Color end, bool alpha_only)
      : owner_(&owner), target_(&target), end_(end), alpha_only_(alpha_only) {}

  bool Start() override {
    if (!owner_) return false;
    start_ = target_->GetColor();
    return true;
  }

  bool Apply(float progress) override {
    if (!owner_) return false;
    // An alpha-only fade takes the present colour on every write, so red, green and blue changes
    // made meanwhile survive. The 0 alpha in the other branch is a filler that the next statement
    // replaces.
    Color color = alpha_only_ ? target_->GetColor()
                              : Color{std::lerp(start_.r, end_.r, progress), std::lerp(start_.g, end_.g, progress),
                                      std::lerp(start_.b, end_.b, progress), 0};
    color.a = std::lerp(start_.a, end_.a, progress);
    target_->SetColor(color);
    return true;
  }

 private:
  Ref<Object> owner_;
  ColorTarget* target_;  // valid while owner_ is: they are the same object
  Color start_;
  Color end_;
  bool alpha_only_;
};

}  // namespace

std::unique_ptr<TweenApplier> MakeFloatApplier(std::function<float()> getter, std::function<void(float)> setter,
                                               float end) {
  return std::make_unique<FloatApplier>(std::move(getter), std::move(setter), end);
}

std::unique_ptr<TweenApplier> MakeColorApplier(Object& owner, ColorTarget& target, Color end) {
  return std::make_unique<ColorApplier>(owner, target, end, false);
}

// The three zeros are never read, because the alpha-only flag makes Apply use just the alpha of
// the end colour.
std::unique_ptr<TweenApplier> MakeAlphaApplier(Object& owner, ColorTarget& target, float end_alpha) {
  return std::make_unique<ColorApplier>(owner, target, Color{0, 0, 0, end_alpha}, true);
}

}  // namespace platform
