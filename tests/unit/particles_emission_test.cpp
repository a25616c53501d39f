// Particle emission on virtual time: bursts, rates, cycles, lifetimes, stop
// and clear, showing and hiding, and births decided by a scripted random source.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/runtime/node.h"
#include "platform/runtime/random.h"
#include "platform/ui/particle_effect.h"
#include "support/runtime_fixture.h"
#include "support/scripted_random_source.h"

namespace platform {
namespace {

class ParticleEmissionTest : public RuntimeFixture {
 protected:
  // An effect on a new node, set up by `configure` before the node is shown.
  ParticleEffect* MakeEffect(void (*configure)(ParticleEffect&), Node* parent = nullptr) {
    auto node = std::make_unique<Node>("Effect");
    ParticleEffect* effect = node->AddComponent<ParticleEffect>();
    configure(*effect);
    Attach(std::move(node), parent);
    return effect;
  }

  static std::vector<float> SortedAges(const ParticleEffect& effect) {
    std::vector<float> ages;
    for (const Particle& particle : effect.Particles()) ages.push_back(particle.age);
    std::sort(ages.begin(), ages.end());
    return ages;
  }
};

TEST_F(ParticleEmissionTest, ShowingPlaysTheBurstAndLifetimesEndParticles) {
  // Lifetimes 0.5 s and 1 s: the draws are lifetime, speed, direction per particle.
  ScriptedRandomSource random{0.0, 0.5, 0.5, 0.5, 0.5, 0.5};
  ScopedRandomSource scope(random);
  ParticleEffect* effect = MakeEffect([](ParticleEffect& e) {
    e.burst_count = 2;
    e.lifetime = {0.5f, 1.5f};
  });
  EXPECT_EQ(effect->ParticleCount(), 2u);
  EXPECT_EQ(random.Drawn(), 6u);
  EXPECT_TRUE(effect->IsEmitting()) << "through its one cycle";

  Step(36);  // 0.6 s
  EXPECT_EQ(effect->ParticleCount(), 1u);
  EXPECT_FLOAT_EQ(effect->Particles()[0].lifetime, 1.0f);
  EXPECT_TRUE(effect->IsAlive());
  Step(25);  // 1.02 s: the cycle is over too
  EXPECT_EQ(effect->ParticleCount(), 0u);
  EXPECT_FALSE(effect->IsAlive());
}

TEST_F(ParticleEmissionTest, ContinuousEmissionFollowsTheRateOverVirtualTime) {
  ParticleEffect* effect = MakeEffect([](ParticleEffect& e) {
    e.burst_count = 0;
    e.rate_over_time = 10;
    e.duration = 2;
    e.lifetime = {10, 10};
  });
  EXPECT_EQ(effect->ParticleCount(), 0u);
  Step(60);
  ASSERT_EQ(effect->ParticleCount(), 10u);
  // Born evenly through the second, whatever the frame steps.
  const std::vector<float> ages = SortedAges(*effect);
  for (size_t i = 0; i < ages.size(); ++i) EXPECT_NEAR(ages[i], 0.1 * static_cast<double>(i), 1e-4) << i;

  Step(60);
  EXPECT_EQ(effect->ParticleCount(), 20u);
  EXPECT_FALSE(effect->IsEmitting()) << "the cycle is over and does not loop";
  Step(60);
  EXPECT_EQ(effect->ParticleCount(), 20u);
  EXPECT_TRUE(effect->IsAlive());
}

TEST_F(ParticleEmissionTest, BirthsAndAgesDoNotDependOnTheFrameSteps) {
  const auto configure = [](ParticleEffect& e) {
    e.burst_count = 3;
    e.rate_over_time = 7;
    e.duration = 0.4f;
    e.looping = true;
    e.lifetime = {1, 1};
    e.play_on_awake = false;
  };
  ParticleEffect stepped;
  ParticleEffect at_once;
  configure(stepped);
  configure(at_once);
  stepped.Play();
  at_once.Play();
  for (int i = 0; i < 73; ++i) stepped.Simulate(1.3f / 73);
  at_once.Simulate(1.3f);
  const std::vector<float> a = SortedAges(stepped);
  const std::vector<float> b = SortedAges(at_once);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], 1e-4) << i;
  // Alive at 1.3 s: those born after 0.3 s, the bursts at 0.4, 0.8 and 1.2 s
  // and the ones born 7 a second at 3/7 … 9/7 s (the rate runs on across cycles).
  EXPECT_EQ(a.size(), 9u + 7u);
}

TEST_F(ParticleEmissionTest, LoopingRepeatsTheBurstEveryCycle) {
  ParticleEffect* effect = MakeEffect([](ParticleEffect& e) {
    e.burst_count = 3;
    e.duration = 0.5f;
    e.looping = true;
    e.lifetime = {0.25f, 0.25f};
  });
  const struct {
    int frames;
    size_t alive;
  } timeline[] = {{12, 3}, {12, 0}, {6, 3}, {12, 3}, {6, 0}, {13, 3}};  // 0.2, 0.4, 0.5, 0.7, 0.8, 1.02 s
  double at = 0;
  for (const auto& point : timeline) {
    Step(point.frames);
    at += point.frames / 60.0;
    EXPECT_EQ(effect->ParticleCount(), point.alive) << "at " << at << " s";
  }
  EXPECT_TRUE(effect->IsEmitting());
}

TEST_F(ParticleEmissionTest, StopLetsLiveParticlesFinishAndClearRemovesThem) {
  ParticleEffect* effect = MakeEffect([](ParticleEffect& e) {
    e.burst_count = 4;
    e.rate_over_time = 20;
    e.looping = true;
    e.lifetime = {1, 1};
  });
  Step(30);
  const size_t alive = effect->ParticleCount();
  EXPECT_EQ(alive, 4u + 10u);
  effect->Stop();
  EXPECT_FALSE(effect->IsEmitting());
  Step(37);  // 1.12 s: nothing new; the burst and those born by 0.1 s are gone
  EXPECT_EQ(effect->ParticleCount(), alive - 4 - 2);
  Step(30);  // 1.62 s: the last one, born at 0.5 s, is gone too
  EXPECT_EQ(effect->ParticleCount(), 0u);
  EXPECT_FALSE(effect->IsAlive());

  effect->Play();
  EXPECT_EQ(effect->ParticleCount(), 4u) << "playing again starts a cycle with its burst";
  Step(6);
  effect->Clear();
  EXPECT_EQ(effect->ParticleCount(), 0u);
  EXPECT_TRUE(effect->IsEmitting()) << "clearing keeps the emission going";
  Step(6);
  EXPECT_EQ(effect->ParticleCount(), 2u);
}

TEST_F(ParticleEmissionTest, HidingStopsAndClearsAndShowingAgainRestarts) {
  ParticleEffect* effect = MakeEffect([](ParticleEffect& e) {
    e.burst_count = 5;
    e.rate_over_time = 10;
    e.looping = true;
    e.lifetime = {2, 2};
  });
  Step(30);
  EXPECT_EQ(effect->ParticleCount(), 10u);
  effect->GetNode()->SetActive(false);
  EXPECT_FALSE(effect->IsAlive());
  Step(30);
  effect->GetNode()->SetActive(true);
  EXPECT_EQ(effect->ParticleCount(), 5u);
  EXPECT_TRUE(effect->IsEmitting());

  effect->Restart();
  EXPECT_EQ(effect->ParticleCount(), 5u);
  EXPECT_FLOAT_EQ(SortedAges(*effect).back(), 0) << "a restart begins again with a new burst";
}

TEST_F(ParticleEmissionTest, WithoutPlayOnAwakeNothingStartsUntilPlay) {
  ParticleEffect* effect = MakeEffect([](ParticleEffect& e) {
    e.burst_count = 5;
    e.play_on_awake = false;
  });
  Step(10);
  EXPECT_FALSE(effect->IsAlive());
  effect->Play();
  EXPECT_EQ(effect->ParticleCount(), 5u);
}

TEST_F(ParticleEmissionTest, BirthsBeyondTheMaximumAreSkipped) {
  ParticleEffect* effect = MakeEffect([](ParticleEffect& e) {
    e.burst_count = 50;
    e.max_particles = 20;
  });
  EXPECT_EQ(effect->ParticleCount(), 20u);
}

TEST_F(ParticleEmissionTest, AScriptedSourceDecidesSpeedDirectionAndLifetime) {
  ScriptedRandomSource random{0.5,  0.25, 0.5,   // lifetime 2, speed 50, straight up
                              0.75, 0.5,  0.0};  // lifetime 2.5, speed 100, at the cone's clockwise edge
  ScopedRandomSource scope(random);
  ParticleEffect* effect = MakeEffect([](ParticleEffect& e) {
    e.burst_count = 2;
    e.lifetime = {1, 3};
    e.start_speed = {0, 200};
    e.direction = 90;
    e.cone_angle = 180;
    e.gravity = {0, -100};
    e.start_size = 10;
    e.end_size = 30;
    e.start_color = {1, 0, 0, 1};
    e.end_color = {0, 0, 1, 0};
  });
  Step(30);  // 0.5 s
  ASSERT_EQ(effect->ParticleCount(), 2u);
  const Particle& up = effect->Particles()[0];
  const Particle& right = effect->Particles()[1];
  EXPECT_FLOAT_EQ(up.lifetime, 2);
  EXPECT_FLOAT_EQ(right.lifetime, 2.5f);
  // 50 up less half of 100 × 0.5²; 100 to the right and the same fall.
  EXPECT_NEAR(effect->PositionOf(up).x, 0, 1e-3);
  EXPECT_NEAR(effect->PositionOf(up).y, 12.5, 1e-3);
  EXPECT_NEAR(effect->PositionOf(right).x, 50, 1e-3);
  EXPECT_NEAR(effect->PositionOf(right).y, -12.5, 1e-3);
  // A quarter and a fifth of their lives.
  EXPECT_NEAR(effect->SizeOf(up), 15, 1e-3);
  EXPECT_NEAR(effect->ColorOf(up).r, 0.75, 1e-4);
  EXPECT_NEAR(effect->ColorOf(up).a, 0.75, 1e-4);
  EXPECT_NEAR(effect->ColorOf(right).b, 0.2, 1e-4);
}

TEST_F(ParticleEmissionTest, WorldSpaceParticlesAreBornAtTheEmittersPlaceInTheLayout) {
  Node* holder = Node::Create("Holder");
  holder->SetLocalPosition({100, 100});
  ParticleEffect* local = MakeEffect([](ParticleEffect& e) { e.burst_count = 1; }, holder);
  ParticleEffect* world = MakeEffect(
      [](ParticleEffect& e) {
        e.burst_count = 1;
        e.world_space = true;
      },
      holder);
  EXPECT_EQ(local->Particles()[0].origin, (Vec2{0, 0}));
  EXPECT_EQ(world->Particles()[0].origin, (Vec2{100, 100}));
}

}  // namespace
}  // namespace platform
