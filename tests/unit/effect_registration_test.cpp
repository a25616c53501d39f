// The effect components in layouts: their fields by name, copies of live
// nodes, and clear errors for malformed values.

#include "platform/ui/effect_registration.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/res/component_registry.h"
#include "platform/res/template.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/animator.h"
#include "platform/ui/material_properties.h"
#include "platform/ui/particle_effect.h"

namespace platform {
namespace {

// Builds nodes from JSON layouts and checks the component fields that come out. The fixture
// registers the effect components in the global registry before a test builds anything. One test
// attaches the built node to the runtime's active scene, checks it with ExpectModel and then runs
// the same checks on a copy made by Instantiate. The other passes malformed layouts straight to
// BuildDetached, attaches nothing, and looks for a telling piece of text in the TemplateError.
class EffectRegistrationTest : public ::testing::Test {
 protected:
  EffectRegistrationTest() { RegisterEffectComponents(ComponentRegistry::Global()); }

  // The raw pointer is taken before the move, because AttachRoot takes over the unique_ptr. The
  // caller does not own the returned node and must not delete it.
  Node* Build(const char* text) {
    std::unique_ptr<Node> built = BuildDetached(nlohmann::json::parse(text), "test layout");
    Node* node = built.get();
    runtime.Scenes().AttachRoot(std::move(built), runtime.Scenes().ActiveScene());
    return node;
  }

  Runtime runtime;
};

// Covers both spellings where a field has two: lifetime is a pair while start_speed is one number,
// and colors come with and without alpha digits. "Idle" and the transition leave fields out, so
// their defaults are checked as well.
constexpr const char* kModel = R"({
  "name": "Gun",
  "components": [
    { "type": "MaterialProperties", "fields": {
        "material_name": "GunMat",
        "floats": { "_Width": 0.2, "_IntervalTimes": 2, "_OffestX": 0.3, "_LoopUseTime": 1.5 },
        "colors": { "_Color": "#ff800080" } } },
    { "type": "Animator", "fields": {
        "states": [ { "name": "Idle" },
                    { "name": "Play", "length": 0.5, "loop": false, "next": "Idle",
                      "time_parameter": "NormalizedTime" } ],
        "transitions": [ { "from": "Idle", "to": "Play", "condition": "play" } ],
        "default_state": "Idle", "speed": 2 } } ],
  "children": [
    { "name": "Sparks", "components": [ { "type": "ParticleEffect", "fields": {
        "burst_count": 12, "rate_over_time": 4, "lifetime": [0.5, 1.5], "start_speed": 80,
        "direction": 45, "cone_angle": 30, "gravity": [0, -200], "start_size": 16, "end_size": 4,
        "start_color": "#ffff00", "end_color": "#ff000000", "duration": 2, "looping": true,
        "play_on_awake": false, "world_space": true, "max_particles": 64, "color": "#ffffff80" } } ] } ] })";

// Returns void because the ASSERT macros leave the function with a plain return. A fatal failure
// therefore ends only this helper, and the calling test carries on.
void ExpectModel(const Node& model) {
  const auto* material = model.GetComponent<MaterialProperties>();
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->Name(), "GunMat");
  EXPECT_FLOAT_EQ(material->GetFloat(material_property::kSheenWidth), 0.2f);
  EXPECT_FLOAT_EQ(material->GetFloat(material_property::kSheenInterval), 2);
  EXPECT_FLOAT_EQ(material->GetFloat(material_property::kSheenSlant), 0.3f);
  EXPECT_FLOAT_EQ(material->GetFloat(material_property::kSheenSweepTime), 1.5f);
  // The green byte of "#ff800080" is 0x80, or 128, so the channel is 128 / 255, about 0.502. The
  // tolerance absorbs rounding.
  EXPECT_NEAR(material->GetColor(material_property::kColor).g, 128 / 255.0, 1e-6);

  const auto* animator = model.GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  ASSERT_EQ(animator->states.size(), 2u);
  EXPECT_EQ(animator->states[1].name, "Play");
  EXPECT_FLOAT_EQ(animator->states[1].length, 0.5f);
  EXPECT_FALSE(animator->states[1].loop);
  // The layout gives "Idle" no loop value, so a state loops by default.
  EXPECT_TRUE(animator->states[0].loop);
  EXPECT_EQ(animator->states[1].next, "Idle");
  EXPECT_EQ(animator->states[1].time_parameter, "NormalizedTime");
  ASSERT_EQ(animator->transitions.size(), 1u);
  EXPECT_EQ(animator->transitions[0].condition, "play");
  // The transition has no "when" in the layout, so it defaults to true.
  EXPECT_TRUE(animator->transitions[0].when);
  EXPECT_FLOAT_EQ(animator->speed, 2);
  // No frame has run yet; the animator is already in its default state once it is attached.
  EXPECT_TRUE(animator->IsInState("Idle"));

  const auto* effect = model.Find("Sparks")->GetComponent<ParticleEffect>();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->burst_count, 12);
  EXPECT_FLOAT_EQ(effect->rate_over_time, 4);
  EXPECT_EQ(effect->lifetime, (ValueRange{0.5f, 1.5f}));
  // A single number fills both ends of the range: 80 becomes {80, 80}.
  EXPECT_EQ(effect->start_speed, (ValueRange{80, 80}));
  EXPECT_FLOAT_EQ(effect->direction, 45);
  EXPECT_FLOAT_EQ(effect->cone_angle, 30);
  EXPECT_EQ(effect->gravity, (Vec2{0, -200}));
  EXPECT_FLOAT_EQ(effect->start_size, 16);
  EXPECT_FLOAT_EQ(effect->end_size, 4);
  // Six hex digits mean full alpha. With eight, the last two are the alpha, so "#ff000000" below
  // is red with alpha 0.
  EXPECT_EQ(effect->start_color, (Color{1, 1, 0, 1}));
  EXPECT_EQ(effect->end_color, (Color{1, 0, 0, 0}));
  EXPECT_FLOAT_EQ(effect->duration, 2);
  EXPECT_TRUE(effect->looping);
  EXPECT_FALSE(effect->play_on_awake);
  EXPECT_TRUE(effect->world_space);
  EXPECT_EQ(effect->max_particles, 64);
  EXPECT_NEAR(effect->color.a, 128 / 255.0, 1e-6);
  EXPECT_FALSE(effect->raycast_target) << "effects take no touches unless a layout says so";
  EXPECT_FALSE(effect->IsAlive());
}

TEST_F(EffectRegistrationTest, ALayoutSetsTheEffectFieldsAndACopyKeepsThem) {
  Node* model = Build(kModel);
  ExpectModel(*model);
  // The source is a live node rather than the layout text, so this pass shows that Instantiate
  // carries over each value checked above.
  Node* copy = Instantiate(*model);
  ExpectModel(*copy);
}

TEST_F(EffectRegistrationTest, MalformedEffectValuesNameTheirPlace) {
  // Each expected text is only a part of the message, enough to lead a layout author to the wrong
  // key or the wanted shape. The misspelled "lenght" is deliberate: an unknown key must be
  // refused, not skipped.
  const struct {
    const char* fields;
    const char* expected;
  } cases[] = {
      {R"({ "type": "Animator", "fields": { "states": [ { "length": 1 } ] } })", "\"name\""},
      {R"({ "type": "Animator", "fields": { "states": [ { "name": "A", "lenght": 1 } ] } })", "lenght"},
      {R"({ "type": "Animator", "fields": { "transitions": [ { "to": "A", "when": 1 } ] } })", "when"},
      {R"({ "type": "ParticleEffect", "fields": { "lifetime": [1, 2, 3] } })", "[min, max]"},
      {R"({ "type": "MaterialProperties", "fields": { "floats": { "_Width": "wide" } } })", "_Width"},
      {R"({ "type": "MaterialProperties", "fields": { "colors": [1, 1, 1] } })", "name: value"},
  };
  for (const auto& c : cases) {
    const std::string layout = std::string(R"({ "name": "Bad", "components": [ )") + c.fields + " ] }";
    try {
      BuildDetached(nlohmann::json::parse(layout), "bad layout");
      // Reached only when nothing was thrown. ADD_FAILURE does not stop the test, so the remaining
      // cases still run.
      ADD_FAILURE() << "accepted " << c.fields;
    } catch (const TemplateError& error) {
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace platform
