/*
 * Simulates particles on the CPU and draws them as one batch of textured squares. Update passes
 * the frame time to Simulate, which ages the living, lets Emit walk through the emission cycles
 * within that time, then removes the dead. A particle stores only its birth state and age;
 * position, size and colour are computed from these whenever they are asked for.
 */
#include "platform/ui/particle_effect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/draw_context.h"
#include "platform/runtime/node.h"
#include "platform/runtime/random.h"
#include "platform/runtime/time.h"

namespace platform {
namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;
// Looping cycles shorter than this would spin the emission loop for nothing.
constexpr double kShortestLoop = 1e-3;

float Mix(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

ParticleEffect::ParticleEffect() {
  // Effects lie over what the player touches; they take no touches.
  raycast_target = false;
}

void ParticleEffect::Play() {
  if (emitting_) return;
  emitting_ = true;
  cycle_time_ = 0;
  rate_carry_ = 0;
  // The first burst is born here with age 0, without waiting for an Update.
  EmitBurst(0);
  if (!(duration > 0)) emitting_ = false;
}

void ParticleEffect::Stop() { emitting_ = false; }

void ParticleEffect::Clear() { particles_.clear(); }

void ParticleEffect::Restart() {
  Stop();
  Clear();
  Play();
}

void ParticleEffect::OnEnable() {
  if (play_on_awake) Restart();
}

void ParticleEffect::OnDisable() {
  Stop();
  Clear();
}

void ParticleEffect::Update() { Simulate(Time::DeltaTime()); }

void ParticleEffect::Simulate(float seconds) {
  if (!(seconds > 0)) return;
  // Aged before Emit, because newborns already get the age they reach by the end of this step.
  // Removal comes last so that it also catches newborns that outlived their lifetime within a long
  // step.
  for (Particle& particle : particles_) particle.age += seconds;
  if (emitting_) Emit(seconds);
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEffect::Emit(double seconds) {
  const double cycle = looping ? std::max<double>(duration, kShortestLoop) : duration;
  double remaining = seconds;
  while (emitting_ && remaining > 0) {
    // Stops at the cycle's end, so a long frame is split. With a looping duration of 1,
    // cycle_time_ at 0.9 and a frame of 0.25, the first pass covers 0.1, the next burst gets age
    // 0.15, and a second pass covers the remaining 0.15.
    const double step = std::min(remaining, std::max(0.0, cycle - cycle_time_));
    if (rate_over_time > 0 && step > 0) {
      const double before = rate_carry_;
      rate_carry_ += static_cast<double>(rate_over_time) * step;
      // A sum of frame steps may land a hair short of a whole particle.
      const int owed = static_cast<int>(std::floor(rate_carry_ + kTimeTolerance));
      // Example: rate 10, carry 0.5 and a step of 0.25 bring the carry to 3, so three particles
      // are born at 0.05, 0.15 and 0.25 seconds into the step.
      for (int k = 1; k <= owed; ++k) {
        // The k-th is born when the carry passes k, that long into the step.
        const double born = std::clamp((k - before) / rate_over_time, 0.0, step);
        // remaining still includes this step, so the difference is the particle's age at the end
        // of the whole frame.
        Spawn(remaining - born);
      }
      // Rounding up within the tolerance can leave the carry slightly below zero, hence the clamp.
      rate_carry_ = std::max(0.0, rate_carry_ - owed);
    }
    cycle_time_ += step;
    remaining -= step;
    if (cycle_time_ >= cycle - kTimeTolerance) {
      if (looping) {
        cycle_time_ = 0;
        EmitBurst(remaining);
      } else {
        emitting_ = false;
      }
    }
  }
}

void ParticleEffect::EmitBurst(double age) {
  for (int i = 0; i < burst_count; ++i) Spawn(age);
}

void ParticleEffect::Spawn(double age) {
  // Checked before the random draws, so a skipped birth uses up no random numbers. A negative
  // maximum counts as 0.
  if (particles_.size() >= static_cast<size_t>(std::max(0, max_particles))) return;
  Particle particle;
  particle.lifetime = Random::Range(lifetime.min, lifetime.max);
  const float speed = Random::Range(start_speed.min, start_speed.max);
  // Value() is centred on the direction: with direction 90 and cone 60, a draw of 0 gives 60
  // degrees and 0.5 gives 90.
  const float angle = (direction + (Random::Value() - 0.5f) * cone_angle) * kDegrees;
  particle.origin = EmitterOrigin();
  particle.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
  particle.age = static_cast<float>(age);
  particles_.push_back(particle);
}

Vec2 ParticleEffect::EmitterOrigin() const {
  if (!world_space) return {};
  const Node* node = GetNode();
  // The node's local zero point is fixed in layout space at birth, so later moves of the node
  // leave the particle's path alone.
  return node ? node->LocalToWorld().Apply({0, 0}) : Vec2{};
}

Vec2 ParticleEffect::PositionOf(const Particle& particle) const {
  const float t = particle.age;
  // Evaluated from birth rather than added up per frame. Gravity is read now, so changing it also
  // shifts particles already in flight.
  return particle.origin + particle.velocity * t + gravity * (0.5f * t * t);
}

float ParticleEffect::SizeOf(const Particle& particle) const {
  // A lifetime of 0 or less counts as finished, which avoids dividing by zero.
  const float progress = particle.lifetime > 0 ? std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f) : 1.0f;
  return Mix(start_size, end_size, progress);
}

Color ParticleEffect::ColorOf(const Particle& particle) const {
  const float progress = particle.lifetime > 0 ? std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f) : 1.0f;
  return {Mix(start_color.r, end_color.r, progress), Mix(start_color.g, end_color.g, progress),
          Mix(start_color.b, end_color.b, progress), Mix(start_color.a, end_color.a, progress)};
}

void ParticleEffect::Draw(DrawContext& context) const {
  if (particles_.empty()) return;
  // The buffers are mutable members so that this const method can reuse their memory from one draw
  // to the next.
  mesh_.clear();
  mesh_indexes_.clear();
  // World-space particles are drawn through the node's space like any graphic.
  const Affine to_local = world_space ? context.ToWorld().Inverse() : Affine{};
  for (const Particle& particle : particles_) {
    const float half = SizeOf(particle) / 2;
    const Color color = ColorOf(particle);
    if (!(half > 0) || color.a <= 0) continue;
    const Vec2 center = PositionOf(particle);
    // Counter-clockwise from the bottom left; the picture's top at the top.
    const std::array<DrawVertex, 4> corners = {{
        {to_local.Apply(center + Vec2{-half, -half}), color, {0, 1}},
        {to_local.Apply(center + Vec2{half, -half}), color, {1, 1}},
        {to_local.Apply(center + Vec2{half, half}), color, {1, 0}},
        {to_local.Apply(center + Vec2{-half, half}), color, {0, 0}},
    }};
    // Taken from the mesh size, not the particle's index, since skipped particles add no vertices.
    // The second square drawn has base 4 and indexes 4, 5, 6, 4, 6, 7.
    const int base = static_cast<int>(mesh_.size());
    mesh_.insert(mesh_.end(), corners.begin(), corners.end());
    mesh_indexes_.insert(mesh_indexes_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  // Outside the loop, color is the graphic's own tint; each particle's colour is already in its
  // vertices.
  if (!mesh_indexes_.empty()) context.AddTriangles(sprite, mesh_, mesh_indexes_, color);
}

}  // namespace platform
