#pragma once
// Endless spinners. The screen is flat: a turn about the screen normal (z)
// is the rect's rotation, a turn about x or y is seen as the height or the
// width following the angle's cosine.

#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/math.h"

namespace game {

enum class AsixRotate { x = 0, y = 1, z = 2 };

struct EulerAngles {
  float x = 0;
  float y = 0;
  float z = 0;
};

class Rotate : public platform::Component {
 public:
  static constexpr float kDegreesPerSecond = 100;

  AsixRotate rotAsix = AsixRotate::y;

  static constexpr auto Fields() { return platform::FieldList(platform::FieldOf("rotAsix", &Rotate::rotAsix)); }

  EulerAngles angle;

  void Start() override;
  void Update() override;

 private:
  platform::Vec2 baseScale_{1, 1};
};

class RotateBow : public platform::Component {
 public:
  float speed = 30;

  static constexpr auto Fields() { return platform::FieldList(platform::FieldOf("speed", &RotateBow::speed)); }

  void Start() override;
  void Update() override;

  float Angle() const { return angle_; }

 private:
  float angle_ = 0;
  float baseWidth_ = 1;
};

// Shows Euler angles on a node: z as its rotation (relative to its parent's
// world rotation), x and y as the cosine of its height and width.
void ApplyEulerAngles(platform::Node& node, const EulerAngles& angles, platform::Vec2 baseScale);

}  // namespace game
