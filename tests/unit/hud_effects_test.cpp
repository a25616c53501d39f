// The head-up display effects with virtual time: the cash flight landing and
// calling back, the coin burst's reuse of its copies, the blink's steps, the
// sheen's material values and the bow spinner.

#include <gtest/gtest.h>

#include <cmath>

#include "board/board_services.h"
#include "mainscreen/gold_fly.h"
#include "mainscreen/guns_liu_guang.h"
#include "mainscreen/guns_play_animator.h"
#include "mainscreen/hud_registration.h"
#include "mainscreen/money_fly.h"
#include "mainscreen/spinners.h"
#include "mainscreen/twinkle_controller.h"
#include "platform/runtime/node.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/material_properties.h"
#include "support/panel_test_support.h"

namespace game {
namespace {

using platform::Node;
using platform::Vec2;

// Two milliseconds per frame, fine enough to stop just before or after a timed step.
constexpr double kFrame = 1.0 / 500.0;

// Registers the HUD components before a test adds any, and steps virtual time for the effects.
class HudEffects : public ::testing::Test {
 protected:
  HudEffects() { RegisterHudComponents(platform::ComponentRegistry::Global()); }
  // Adding 0.5 rounds to the nearest frame count, since the cast truncates and a quotient just
  // under 75 would otherwise lose a frame.
  void Seconds(double seconds) { game.Step(static_cast<int>(seconds / kFrame + 0.5), kFrame); }

  testing::GameStart game;
};

TEST_F(HudEffects, TheCashFlightBurstsThenLandsOnItsTargetAndCallsBack) {
  Node* target = Node::Create("CashBalance");
  target->SetWorldPosition({600, 1200});
  Node* flight = Node::Create("Flight");
  auto* fly = flight->AddComponent<MoneyFly>();
  fly->TargetTF = target;
  for (int i = 0; i < 3; ++i) fly->Items.emplace_back(Node::Create("Item", flight));
  Node* manager = Node::Create("Manager");
  auto* flyManager = manager->AddComponent<MoneyFlyManager>();
  flyManager->Fly = fly;
  int landed = 0;

  flyManager->MoneyFly(false, {200, 300}, [&] { ++landed; });
  EXPECT_EQ(flight->WorldPosition(), (Vec2{200, 300}));
  // Just past the 0.28 s burst: the icons are spread out but have not begun to shrink.
  Seconds(0.29);
  for (const auto& item : fly->Items) {
    EXPECT_EQ(item->rect.localScale.x, MoneyFly::kStartScale);
    const Vec2 offset = item->LocalPosition();
    // The scatter is random within half-open ranges, 280 wide and 200 high around the flight's
    // centre, so only the bounds can be checked.
    EXPECT_GE(offset.x, -140);
    EXPECT_LT(offset.x, 140);
    EXPECT_GE(offset.y, -100);
    EXPECT_LT(offset.y, 100);
  }
  // 0.28 + 0.3 + 3 x 0.06 + 0.5 until the element hides.
  Seconds(0.9);
  // Time stands at 0.29 + 0.9 = 1.19 s, short of the 1.26 s total, so neither the callback nor the
  // hiding may have happened.
  EXPECT_EQ(landed, 0);
  EXPECT_TRUE(flight->ActiveSelf());
  // Moves to 1.29 s, past the end of the flight.
  Seconds(0.1);
  EXPECT_EQ(landed, 1);
  EXPECT_FALSE(flight->ActiveSelf());
  for (const auto& item : fly->Items) {
    EXPECT_NEAR(item->WorldPosition().x, 600, 0.01);
    EXPECT_NEAR(item->WorldPosition().y, 1200, 0.01);
    EXPECT_EQ(item->rect.localScale.x, 0);
  }

  // From home, a flight again resets the icons.
  flyManager->MoneyFly(true, {}, [&] { ++landed; });
  // With true as the first argument the element goes to its local origin and the given position is
  // not what places it.
  EXPECT_EQ(flight->LocalPosition(), (Vec2{0, 0}));
  EXPECT_TRUE(flight->ActiveSelf());
  // The icons ended the first flight at scale 0, so without this reset the second flight would be
  // invisible.
  EXPECT_EQ(fly->Items[0]->rect.localScale.x, MoneyFly::kStartScale);
  Seconds(1.3);
  EXPECT_EQ(landed, 2);
}

TEST_F(HudEffects, CoinBurstsRunningTogetherUseTwoCopiesAndAFinishedOneIsReused) {
  Node* burstTemplate = Node::Create("Burst");
  for (int i = 0; i < 3; ++i) Node::Create("Coin", burstTemplate);
  burstTemplate->SetActive(false);
  Node* unit = Node::Create("Unit");
  auto* gold = unit->AddComponent<GoldFly>();
  gold->Template = burstTemplate;

  gold->FlyCoin();
  Seconds(0.1);
  // Starts while the first burst is still running, so the pool has no finished copy to hand out
  // and must make a second.
  gold->FlyCoin();
  Seconds(0.15);
  ASSERT_EQ(gold->_Pool.size(), 2u);
  Node* first = gold->_Pool.front().Get();
  Node* second = gold->_Pool.back().Get();
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_EQ(first->Parent(), unit);
  EXPECT_EQ(first->ChildCount(), 3u);

  Seconds(1.2);  // 0.3 burst + 3 x 0.06 + 0.5 flight each
  // Each burst lasts 0.3 + 0.18 + 0.5 = 0.98 s. The second began at 0.1 s and ends at 1.08 s,
  // while the clock now reads 1.45 s.
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_FALSE(second->ActiveSelf());
  gold->FlyCoin();
  Seconds(0.15);
  ASSERT_EQ(gold->_Pool.size(), 2u);
  // The pool does not grow, and the oldest copy moves from the front to the back when it is
  // reused.
  EXPECT_EQ(gold->_Pool.back().Get(), first);
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_EQ(first->rect.localScale.x, 1);
}

TEST_F(HudEffects, TheCoinFlySeamPlaysABurstAtTheCollectedUnit) {
  Node* burstTemplate = Node::Create("Burst");
  Node::Create("Coin", burstTemplate);
  burstTemplate->SetActive(false);
  auto* gold = Node::Create("Hud")->AddComponent<GoldFly>();
  gold->Template = burstTemplate;
  // Connects the board's coin call to this component; the test then goes through BoardServices and
  // never calls the component directly.
  InstallBoardCoinFly(gold);

  BoardServices::PlayCoinFly({123, 456});
  Seconds(0.15);
  ASSERT_EQ(gold->_Pool.size(), 1u);
  EXPECT_NEAR(gold->_Pool.front()->WorldPosition().x, 123, 0.01);
  EXPECT_NEAR(gold->_Pool.front()->WorldPosition().y, 456, 0.01);
}

TEST_F(HudEffects, TheBlinkStepsByATenthAtItsSpeedAndTurnsAtTheBounds) {
  Node* node = Node::Create("Dot");
  auto* image = node->AddComponent<platform::Image>();
  auto* blink = node->AddComponent<TwinkleController>();
  blink->twinkleSpeed = 2;
  // Hiding and showing restarts the blink with the new speed, starting from full alpha.
  node->SetActive(false);
  node->SetActive(true);
  EXPECT_FLOAT_EQ(image->color.a, 1);
  // At speed 2 a step falls every 0.05 s, so 0.052 s holds exactly one.
  Seconds(0.052);
  EXPECT_FLOAT_EQ(image->color.a, 0.9f);
  Seconds(0.45);  // ten steps in all: down to 0
  // A float comparison with 0 allows almost no slack, so any rounding left over from ten
  // subtractions of 0.1 would fail here.
  EXPECT_FLOAT_EQ(image->color.a, 0);
  Seconds(0.05);
  EXPECT_FLOAT_EQ(image->color.a, 0.1f) << "turns upward at 0";
  EXPECT_EQ(image->color.r, 1);

  node->SetActive(false);
  // Long enough for six steps if the blink kept running while hidden.
  Seconds(0.3);
  EXPECT_FLOAT_EQ(image->color.a, 0.1f) << "hidden, it stops";
  node->SetActive(true);
  // Showing the node starts again at 1 rather than resuming from 0.1.
  EXPECT_FLOAT_EQ(image->color.a, 1);
}

TEST_F(HudEffects, TheSheenSetsItsFourValuesOnEveryMaterialBelowIt) {
  Node* model = Node::Create("Model");
  Node* painted = Node::Create("Painted", model);
  painted->AddComponent<platform::Image>();
  auto* ownMaterial = painted->AddComponent<platform::MaterialProperties>();
  ownMaterial->SetColor(platform::material_property::kColor, {1, 0, 0, 1});
  Node* plain = Node::Create("Plain", Node::Create("Holder", model));
  plain->AddComponent<platform::Image>();
  // The model stays hidden while the component is set up, so the values below are in place when it
  // is enabled.
  model->SetActive(false);
  auto* sheen = model->AddComponent<GunsLiuGuang>();
  sheen->width = 0.3f;
  sheen->intervalTime = 2;
  sheen->offestX = 0.2f;
  sheen->loopOnecTime = 1.5f;
  model->SetActive(true);
  Seconds(0.01);

  // Only the two nodes with an Image count; the model and Holder have none. Plain sits two levels
  // down, so the search covers the whole subtree.
  ASSERT_EQ(sheen->rs.size(), 2u);
  for (Node* node : {painted, plain}) {
    SCOPED_TRACE(node->name);
    const auto* material = node->GetComponent<platform::MaterialProperties>();
    // Plain was created without material properties, so the sheen must have added them.
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetFloat("_Width"), 0.3f);
    EXPECT_EQ(material->GetFloat("_IntervalTimes"), 2);
    EXPECT_EQ(material->GetFloat("_OffestX"), 0.2f);
    EXPECT_EQ(material->GetFloat("_LoopUseTime"), 1.5f);
  }
  EXPECT_EQ(ownMaterial->GetColor("_Color"), (platform::Color{1, 0, 0, 1})) << "the tint stays";
}

TEST_F(HudEffects, TheShowcasePlaysOnItsPanelButtonForOneFrameOnlyWhenClickable) {
  Node* panel = Node::Create("Panel");
  Node* model = Node::Create("Model", panel);
  Node* body = Node::Create("Body", model);
  body->AddComponent<platform::Image>();
  auto* tinted = body->AddComponent<platform::MaterialProperties>();
  tinted->SetColor(platform::material_property::kColor, {0, 1, 0, 1});
  // The button is a sibling of the model, and the showcase is given no reference to it: it has to
  // find the button through the panel.
  auto* button = Node::Create("Icon", panel)->AddComponent<platform::Button>();
  Node* effect = Node::Create("Effect", model);
  auto* animator = model->AddComponent<platform::Animator>();
  model->SetActive(false);
  auto* showcase = model->AddComponent<GunsPlayAnimator>();
  showcase->particles = effect;
  model->SetActive(true);
  EXPECT_FALSE(effect->ActiveSelf());
  // Original colours are kept under the node's name, taken when the model is enabled.
  EXPECT_EQ(showcase->allColors.at("Body"), (platform::Color{0, 1, 0, 1}));

  animator->SetFloat("NormalizedTime", 0.5f);
  button->onClick.Invoke();
  EXPECT_TRUE(animator->GetBool("play"));
  EXPECT_TRUE(effect->ActiveSelf());
  // Two frames, enough for the play flag raised by the click to drop again.
  Seconds(0.004);
  EXPECT_FALSE(animator->GetBool("play"));
  EXPECT_EQ(animator->GetFloat("NormalizedTime"), 0);

  showcase->canClick = false;
  button->onClick.Invoke();
  EXPECT_FALSE(animator->GetBool("play"));
}

TEST_F(HudEffects, TheBowTurnsAboutItsUpAxisAtItsSpeed) {
  Node* bow = Node::Create("Bow");
  bow->rect.localScale = {2, 2};
  auto* spinner = bow->AddComponent<RotateBow>();
  spinner->speed = 30;
  Seconds(2);
  // 30 degrees a second for 2 s gives 60. One frame adds 0.06 degrees, so the tolerance allows
  // about three frames of difference.
  EXPECT_NEAR(spinner->Angle(), 60, 0.2);
  // The turn is drawn by squeezing the width: 2 x cos 60 = 1. Using the spinner's own angle keeps
  // the timing tolerance out of this check.
  EXPECT_NEAR(bow->rect.localScale.x, 2 * std::cos(spinner->Angle() * 3.14159265 / 180), 1e-4);
  EXPECT_EQ(bow->rect.localScale.y, 2);
}

}  // namespace
}  // namespace game
