#pragma once
// A particle effect: pictures (or plain squares without one) that are born at
// the node's pivot, fly off with a speed in a direction cone, fall with
// gravity, grow or shrink and fade from a start to an end colour, and die at
// the end of their lifetime.
//
// Emission runs in cycles of `duration` seconds of game time: each cycle
// starts with `burst_count` particles at once, then `rate_over_time`
// particles a second are born evenly through it. Without `looping` the
// emission ends after one cycle; the particles alive then live on. A duration
// of 0 or less gives the burst only.
//
// Showing the node plays the effect when `play_on_awake` is set; hiding it
// stops it and removes its particles, so hiding and showing again restarts
// it. Particles move on game time, from Update.
//
// Every particle takes exactly three random draws (platform::Random) at its
// birth, in birth order: its lifetime, its start speed, its direction
// (Value() across the cone, 0 at the cone's clockwise edge).
//
// In local space (the default) particles live in the node's space and move
// with it; with `world_space` they live in the layout's space and stay where
// they were born when the node moves (trails). Direction and gravity are in
// that space; directions in degrees counter-clockwise from the x axis.

#include <cstddef>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/res/picture.h"
#include "platform/runtime/field_list.h"
#include "platform/ui/graphic.h"

namespace platform {

// A closed interval a value is drawn from; min == max gives that value.
struct ValueRange {
  float min = 0;
  float max = 0;
  friend bool operator==(const ValueRange&, const ValueRange&) = default;
};

struct Particle {
  Vec2 origin;    // where it was born
  Vec2 velocity;  // at its birth
  float age = 0;  // seconds since its birth
  float lifetime = 1;
};

class ParticleEffect : public Graphic {
 public:
  ParticleEffect();

  PictureRef sprite;
  int burst_count = 10;
  float rate_over_time = 0;  // particles per second
  ValueRange lifetime{1, 1};
  ValueRange start_speed{100, 100};  // layout units per second
  float direction = 90;              // degrees; 90 is up
  float cone_angle = 360;            // degrees across the cone
  Vec2 gravity;                      // layout units per second squared
  float start_size = 32;
  float end_size = 32;
  Color start_color;
  Color end_color{1, 1, 1, 0};
  float duration = 1;  // seconds
  bool looping = false;
  bool play_on_awake = true;
  bool world_space = false;
  int max_particles = 1000;  // births beyond it are skipped

  static constexpr auto Fields() {
    return platform::FieldList(Graphic::Fields(), platform::FieldOf("sprite", &ParticleEffect::sprite),
                               platform::FieldOf("burst_count", &ParticleEffect::burst_count),
                               platform::FieldOf("rate_over_time", &ParticleEffect::rate_over_time),
                               platform::FieldOf("lifetime", &ParticleEffect::lifetime),
                               platform::FieldOf("start_speed", &ParticleEffect::start_speed),
                               platform::FieldOf("direction", &ParticleEffect::direction),
                               platform::FieldOf("cone_angle", &ParticleEffect::cone_angle),
                               platform::FieldOf("gravity", &ParticleEffect::gravity),
                               platform::FieldOf("start_size", &ParticleEffect::start_size),
                               platform::FieldOf("end_size", &ParticleEffect::end_size),
                               platform::FieldOf("start_color", &ParticleEffect::start_color),
                               platform::FieldOf("end_color", &ParticleEffect::end_color),
                               platform::FieldOf("duration", &ParticleEffect::duration),
                               platform::FieldOf("looping", &ParticleEffect::looping),
                               platform::FieldOf("play_on_awake", &ParticleEffect::play_on_awake),
                               platform::FieldOf("world_space", &ParticleEffect::world_space),
                               platform::FieldOf("max_particles", &ParticleEffect::max_particles));
  }

  // Starts emitting from the start of a cycle; nothing while emitting.
  void Play();
  // Ends the emission; the live particles finish their lives.
  void Stop();
  // Removes the live particles; the emission goes on if it runs.
  void Clear();
  // Stop, Clear and Play.
  void Restart();
  bool IsEmitting() const { return emitting_; }
  // Emitting, or particles still alive.
  bool IsAlive() const { return emitting_ || !particles_.empty(); }

  // Moves the effect on by `seconds`: ages the particles, emits, removes
  // the dead.
  void Simulate(float seconds);

  const std::vector<Particle>& Particles() const { return particles_; }
  size_t ParticleCount() const { return particles_.size(); }
  // A particle's place, size and colour (before the graphic's tint) now.
  Vec2 PositionOf(const Particle& particle) const;
  float SizeOf(const Particle& particle) const;
  Color ColorOf(const Particle& particle) const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Draw(DrawContext& context) const override;

 private:
  void EmitBurst(double age);
  // Emits through `seconds` of the cycle; particles get the age they reach
  // by the end of those seconds.
  void Emit(double seconds);
  void Spawn(double age);
  Vec2 EmitterOrigin() const;

  std::vector<Particle> particles_;
  bool emitting_ = false;
  double cycle_time_ = 0;
  double rate_carry_ = 0;  // particles owed to the rate, below one
  mutable std::vector<DrawVertex> mesh_;
  mutable std::vector<int> mesh_indexes_;
};

}  // namespace platform
