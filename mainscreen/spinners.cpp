/*
 * Advances an angle by frame time and shows it on a flat node as rotation or as a scaled side.
 * Start has to run before the first Update, because it records the original scale that the cosine
 * multiplies.
 */
#include "mainscreen/spinners.h"

#include <cmath>
#include <numbers>

#include "platform/runtime/node.h"
#include "platform/runtime/time.h"

namespace game {
namespace {

float Cosine(float degrees) { return std::cos(degrees * std::numbers::pi_v<float> / 180.0f); }

// Adds up the local rotations from the node to the root.
float WorldRotation(const platform::Node& node) {
  float degrees = 0;
  for (const platform::Node* at = &node; at; at = at->Parent()) degrees += at->rect.localRotation;
  return degrees;
}

}  // namespace

void ApplyEulerAngles(platform::Node& node, const EulerAngles& angles, platform::Vec2 baseScale) {
  // Only the remainder goes on the node: world 90 under a parent at 30 gives local 60.
  const float parentWorld = node.Parent() ? WorldRotation(*node.Parent()) : 0.0f;
  node.rect.localRotation = std::fmod(angles.z - parentWorld, 360.0f);
  // At 60 degrees the side is halved, at 90 it is zero, and beyond that it turns negative and
  // mirrors the node.
  node.rect.localScale = {baseScale.x * Cosine(angles.y), baseScale.y * Cosine(angles.x)};
}

void Rotate::Start() {
  platform::Node* node = GetNode();
  baseScale_ = node->rect.localScale;
  angle = {0, 0, WorldRotation(*node)};
}

void Rotate::Update() {
  const float step = kDegreesPerSecond * platform::Time::DeltaTime();
  float& axis = rotAsix == AsixRotate::x ? angle.x : rotAsix == AsixRotate::y ? angle.y : angle.z;
  // Wrapping keeps the angle small: 359 + 2 becomes 1.
  axis = std::fmod(axis + step, 360.0f);
  ApplyEulerAngles(*GetNode(), angle, baseScale_);
}

void RotateBow::Start() { baseWidth_ = GetNode()->rect.localScale.x; }

void RotateBow::Update() {
  angle_ = std::fmod(angle_ + speed * platform::Time::DeltaTime(), 360.0f);
  GetNode()->rect.localScale.x = baseWidth_ * Cosine(angle_);
}

}  // namespace game
