// The head-up display's effects on the "demo" screen: coin bursts from the
// board to the coin counter, the merge experience flight, the blinking merge
// highlight, the speed button's gauge and glow, and the cash flight to the
// cash balance.

#include <algorithm>
#include <cmath>
#include <vector>

#include "board/add_exp_particle.h"
#include "board/board_numbers.h"
#include "core/com_event_center.h"
#include "core/com_event_type.h"
#include "main_screen_scene_fixture.h"
#include "mainscreen/gold_fly.h"
#include "mainscreen/money_fly.h"
#include "mainscreen/speed_btn_animation.h"
#include "mainscreen/twinkle_controller.h"
#include "platform/ui/event_system.h"

namespace game {
namespace {

float Distance(platform::Vec2 a, platform::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Tests put units and edit the save first, then call LoadScreen, then use the helpers. Bursts
// reads ui, which stays null until LoadScreen has found it.
class MainScreenEffects : public MainScreenScene {
 protected:
  // A player past the merge guide: its dim layer would take the drags.
  void SetUp() override {
    MainScreenScene::SetUp();
    Save().CombineGuide = true;
  }

  // The burst copies the coin flight has made so far (its template aside).
  std::vector<platform::Node*> Bursts() const {
    // The template sits among its copies under the flight's node, so it is told apart by address.
    // Hidden copies are listed too, since activity is not checked.
    std::vector<platform::Node*> bursts;
    GoldFly* fly = ui->FlyAnimation.Get();
    for (const auto& child : fly->GetNode()->Children()) {
      if (child.get() != fly->Template.Get()) bursts.push_back(child.get());
    }
    return bursts;
  }
  std::vector<AddExpParticle*> ExpParticles() const {
    return controller->ParticlePool->GetComponentsInChildren<AddExpParticle>(true);
  }
};

TEST_F(MainScreenEffects, CollectedCoinsBurstAtTheUnitAndFlyToTheCoinCounter) {
  EmptyBoard();
  PutUnit(9, 0, 30);
  LoadScreen();
  ASSERT_NE(ui->FlyAnimation.Get(), nullptr);
  ASSERT_NE(controller->coinsImage.Get(), nullptr);
  const platform::Vec2 counter = controller->coinsImage->WorldPosition();
  const platform::Vec2 unitAt = UnitOn(9)->GetNode()->WorldPosition();
  // No copy exists before the drag, so the single burst found afterwards must come from it.
  EXPECT_TRUE(Bursts().empty());

  const double before = Save().CoinsNum;
  driver.Drag("Canvas/DragHand", SlotPath(9));
  EXPECT_GT(Save().CoinsNum, before) << "the unit pays at once; the flight only shows it";
  // 0.2 s falls inside the 0.3 s burst: the coins have spread but none has left for the counter.
  Seconds(0.2);
  const std::vector<platform::Node*> bursts = Bursts();
  ASSERT_EQ(bursts.size(), 1u);
  platform::Node* burst = bursts[0];
  EXPECT_TRUE(burst->ActiveSelf());
  EXPECT_LT(Distance(burst->WorldPosition(), unitAt), 1.0f);
  ASSERT_FALSE(burst->Children().empty());
  for (const auto& coin : burst->Children()) {
    EXPECT_LT(Distance(coin->WorldPosition(), unitAt), 90.0f) << "the coins burst around the unit";
  }

  // Burst 0.3 s, then each coin flies for 0.5 s, 0.06 s after the one before.
  Seconds(0.3 + 0.5 + 0.06 * static_cast<double>(burst->Children().size()));
  // With n coins the last one starts at 0.3 + 0.06 (n - 1) s and lands 0.5 s later. For 10 coins
  // that is 1.34 s, while this point is 0.2 + 1.4 = 1.6 s after the drag, so all have landed.
  for (const auto& coin : burst->Children()) {
    EXPECT_LT(Distance(coin->WorldPosition(), counter), 1.0f) << "every coin ends on the coin counter";
    EXPECT_NEAR(coin->rect.localScale.x, 0.0f, 1e-3f);
  }
  EXPECT_FALSE(burst->ActiveSelf()) << "an ended burst hides, ready for reuse";
}

TEST_F(MainScreenEffects, AMergePaysItsExperienceOnceWhenTheParticleReachesTheLevelText) {
  EmptyBoard();
  PutUnit(9, 0);
  PutUnit(10, 0);
  LoadScreen();
  const int expBefore = Save().PlayerExp;
  const int mergeExp = BoardTableInt(GameManager::Instance()->gunPropertyDatas[0].mergeExp, "mergeExp");
  ASSERT_GT(mergeExp, 0);
  // Room for two payments means that a wrongly doubled payment would also stay below the limit,
  // and show as a plain excess in PlayerExp.
  ASSERT_LT(expBefore + 2 * mergeExp, controller->NowMaxExp) << "no level-up in between";
  const platform::Vec2 levelText = ui->text_Level->GetNode()->WorldPosition();

  driver.Drag(SlotPath(9), SlotPath(10));
  Seconds(0.3);
  const std::vector<AddExpParticle*> flying = ExpParticles();
  ASSERT_EQ(flying.size(), 1u);
  // A Ref can be asked later whether the node still exists. The raw pointers in flying cannot, so
  // they are read only while the particle is known to be alive.
  const platform::Ref<platform::Node> particle(flying[0]->GetNode());
  EXPECT_TRUE(flying[0]->movePar->ActiveSelf());
  EXPECT_FALSE(flying[0]->boomPar->ActiveSelf());
  EXPECT_GT(Distance(particle->WorldPosition(), levelText), 100.0f);
  EXPECT_EQ(Save().PlayerExp, expBefore) << "nothing is paid at the merge";

  // The two waits bracket the arrival: at 0.3 + 0.75 = 1.05 s nothing is paid, at 1.15 s it is.
  Seconds(0.75);
  EXPECT_EQ(Save().PlayerExp, expBefore) << "nor during the flight";
  Seconds(0.1);
  EXPECT_EQ(Save().PlayerExp, expBefore + mergeExp) << "paid on arrival";
  ASSERT_TRUE(particle.Get());
  EXPECT_LT(Distance(particle->WorldPosition(), levelText), 1.0f);
  EXPECT_FALSE(flying[0]->movePar->ActiveSelf());
  EXPECT_TRUE(flying[0]->boomPar->ActiveSelf());
  // The slider holds a share of the level's need, not a count: 30 of 120 would read 0.25.
  EXPECT_FLOAT_EQ(ui->LevelSlider->Value(),
                  static_cast<float>(expBefore + mergeExp) / static_cast<float>(controller->NowMaxExp));

  // Arrival was at 1.15 s at the latest, so its 2 s have run out when this wait ends at 3.25 s.
  Seconds(2.1);
  EXPECT_FALSE(particle.Get()) << "the particle goes 2 s after arriving";
  EXPECT_EQ(Save().PlayerExp, expBefore + mergeExp) << "and paid exactly once";
}

TEST_F(MainScreenEffects, WhileAUnitIsDraggedItsMergePartnersHighlightBlinks) {
  EmptyBoard();
  PutUnit(9, 0);
  PutUnit(10, 0);
  PutUnit(13, 2);
  LoadScreen();
  Draggable* dragged = UnitOn(9);
  Draggable* partner = UnitOn(10);
  Draggable* other = UnitOn(13);
  ASSERT_TRUE(dragged && partner && other);
  platform::Node* highlight = partner->effectImage.Get();
  ASSERT_NE(highlight, nullptr);
  TwinkleController* blink = highlight->GetComponent<TwinkleController>();
  ASSERT_NE(blink, nullptr);

  // Hold the unit part-way through a drag.
  constexpr int kFinger = 7;
  // driver.Drag would run the gesture through to the drop, so the events are sent by hand. Down,
  // move and up share one finger id, which ties them to the same drag.
  platform::EventSystem& events = platform::EventSystem::Current();
  const platform::Vec2 from = Slot(9)->GetNode()->WorldPosition();
  events.PointerDown(kFinger, from);
  driver.Frames(1);
  events.PointerMove(kFinger, from + platform::Vec2{60, 20});
  driver.Frames(1);
  ASSERT_TRUE(highlight->ActiveSelf());
  ASSERT_NE(blink->twinkleImage.Get(), nullptr);
  EXPECT_FALSE(dragged->effectImage->ActiveSelf());
  EXPECT_FALSE(other->effectImage->ActiveSelf()) << "only units of the same level light up";

  std::vector<float> alphas;
  for (int frame = 0; frame < 40; ++frame) {
    alphas.push_back(blink->twinkleImage->color.a);
    driver.Frames(1);
  }
  // A steady alpha fails one of the two checks: 1.0 throughout is not below 0.7, and 0.5
  // throughout does not reach 1.0.
  const auto [least, most] = std::minmax_element(alphas.begin(), alphas.end());
  EXPECT_FLOAT_EQ(*most, 1.0f);
  EXPECT_LT(*least, 0.7f) << "the highlight fades while the drag goes on";

  events.PointerUp(kFinger, from + platform::Vec2{60, 20});
  driver.Frames(1);
  EXPECT_FALSE(highlight->ActiveSelf());
}

TEST_F(MainScreenEffects, TheSpeedButtonGlowsWhileABoostRunsAndItsNeedleSwings) {
  // The boost is resumed from the save, so it is set before the load. The waits below reach 0.3 +
  // 0.5 + 3.5 = 4.3 s, past the 3 left here.
  Save().LastSpeedTime = 3;
  LoadScreen();
  platform::Node* button = ui->text_SpeedButton->GetNode()->Parent();
  SpeedBtnAnimation* gauge = button->GetComponent<SpeedBtnAnimation>();
  ASSERT_NE(gauge, nullptr);
  ASSERT_NE(gauge->zhizhenRect.Get(), nullptr);
  EXPECT_EQ(gauge->buffParticle.Get(), ui->btnSpeedParticle.Get());
  EXPECT_EQ(gauge->selfRect.Get(), button);
  platform::Node* needle = gauge->zhizhenRect.Get();

  EXPECT_TRUE(ui->btnSpeedParticle->ActiveSelf()) << "the glow shows while the boost runs";
  EXPECT_EQ(Save().speed, 2);
  // The needle swings back to -88 degrees in its first 0.3 s (three frames in already).
  Seconds(0.3 - 3 * kFrame);
  EXPECT_NEAR(needle->rect.localRotation, -88.0f, 1.0f);
  Seconds(0.5);
  EXPECT_NE(needle->rect.localRotation, -88.0f) << "then trembles";

  Seconds(3.5);
  EXPECT_EQ(Save().LastSpeedTime, 0);
  EXPECT_FALSE(ui->btnSpeedParticle->ActiveSelf()) << "the glow goes with the boost";
  EXPECT_EQ(TextOf(ui->text_SpeedButton), "×2");
}

TEST_F(MainScreenEffects, AddedCashFliesFromTheMiddleToTheCashBalance) {
  Save().RMB_Number = 1;
  LoadScreen();
  MoneyFlyManager* manager = ui->MoneyflyMgr.Get();
  ASSERT_NE(manager, nullptr);
  MoneyFly* flight = manager->Fly.Get();
  ASSERT_NE(flight, nullptr);
  ASSERT_FALSE(flight->Items.empty());
  EXPECT_FALSE(flight->GetNode()->ActiveSelf());
  EXPECT_EQ(flight->TargetTF.Get(), ui->text_Money->GetNode());
  const platform::Vec2 balance = ui->text_Money->GetNode()->WorldPosition();

  // The broadcast carries no amount, so AddNum has to be set before it. The saved 1 plus 0.3 gives
  // the 1.3 read from the label at the end.
  GameManager::Instance()->AddNum = 0.3f;
  ComEventCenter::Broadcast<ComEventTypeEnum::AddRmb>();
  EXPECT_TRUE(flight->GetNode()->ActiveSelf());
  EXPECT_EQ(flight->GetNode()->WorldPosition(), manager->GetNode()->WorldPosition()) << "from its home";
  // Still within the 0.28 s burst, so the items are out but far from the balance.
  Seconds(0.2);
  for (const auto& item : flight->Items) EXPECT_GT(Distance(item->WorldPosition(), balance), 100.0f);

  // Burst 0.28 s, hold 0.3 s, the items 0.06 s apart, each flying 0.5 s.
  Seconds(0.4 + 0.06 * static_cast<double>(flight->Items.size()) + 0.5);
  // The last of n items lands at 0.28 + 0.3 + 0.06 (n - 1) + 0.5 s. With 10 items that is 1.62 s,
  // and this check comes at 1.7 s, just 0.08 s later.
  for (const auto& item : flight->Items) EXPECT_LT(Distance(item->WorldPosition(), balance), 1.0f);
  Seconds(0.6);
  EXPECT_FALSE(flight->GetNode()->ActiveSelf());
  EXPECT_EQ(TextOf(ui->text_Money), "￥1.3");
}

}  // namespace
}  // namespace game
