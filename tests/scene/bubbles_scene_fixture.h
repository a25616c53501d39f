#pragma once
// The weather screen with its reward bubbles: the game manager with the
// packaged tables, the rewarded-video hub on a player that records what it
// is asked to show, and random draws scripted while the screen opens.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "ads/i_ad_manager.h"
#include "board/bubble.h"
#include "board/bubble_manager.h"
#include "board/bubble_reward.h"
#include "core/com_event_center.h"
#include "core/game_manager.h"
#include "platform/runtime/random.h"
#include "scene/weather_scene_fixture.h"
#include "support/scripted_random_source.h"

namespace game::scene {

// Every video is ready; each request is recorded and shows nothing.
class RecordingAdPlayer final : public IAdManager {
 public:
  int shown = 0;
  void LoadInterstitial(int) override {}
  void ShowInterstitial(int) override {}
  void LoadVideo(int) override {}
  void ShowVideo(int) override { ++shown; }
  bool IsgetVideo(int) override { return true; }
  bool IsgetInterstitial(int) override { return true; }
};

// Hands out the listed draws in order; one more is an error.
class ListedRandomSource final : public platform::RandomSource {
 public:
  explicit ListedRandomSource(std::vector<double> values) : values_(std::move(values)) {}
  double NextDouble() override {
    if (next_ == values_.size()) throw std::logic_error("scripted random source is exhausted");
    return values_[next_++];
  }
  bool AllDrawn() const { return next_ == values_.size(); }

 private:
  std::vector<double> values_;
  size_t next_ = 0;
};

class BubbleSceneTest : public WeatherSceneTest {
 public:
  // The value that makes Random::Range(min, max) return `result`.
  static double R(int result, int min, int max) { return platform::ScriptedRandomSource::ForRange(result, min, max); }
  // A kind draw b in [0, 100).
  static double Kind(int b) { return R(b, 0, 100); }
  static double Spot(int index) { return R(index, 0, 6); }
  static double Count(int count) { return R(count, 3, 6); }

 protected:
  void SetUp() override {
    WeatherSceneTest::SetUp();
    platform::Node::Create("GameManager")->AddComponent<GameManager>();
    AdManager* ads = platform::Node::Create("AdManager")->AddComponent<AdManager>();
    ads->AdPlayer = &player_;
    QuietGetter(true);
  }
  void TearDown() override { WeatherSceneTest::TearDown(); }

  // Opens the screen with exactly these draws for its bubbles.
  BubbleManager& OpenWithDraws(std::vector<double> draws) {
    ListedRandomSource source(std::move(draws));
    {
      platform::ScopedRandomSource scoped(source);
      panel_ = &OpenScreen();
    }
    EXPECT_TRUE(source.AllDrawn()) << "unused scripted draws";
    return Manager();
  }

  BubbleManager& Manager() const { return *panel_->BubbleRoot.Get()->GetComponent<BubbleManager>(); }
  BubbleReward& Panel() const { return *Manager().BubbleRewardPanel.Get(); }

  // The bubble on spot `index`, or null.
  Bubble* BubbleAt(size_t index) const {
    platform::Node* spot = Manager().Points.at(index).Get();
    for (size_t i = 0; i < spot->ChildCount(); ++i) {
      if (Bubble* bubble = spot->Child(i)->GetComponent<Bubble>()) return bubble;
    }
    return nullptr;
  }

  std::vector<Bubble*> AllBubbles() const {
    std::vector<Bubble*> out;
    for (size_t i = 0; i < Manager().Points.size(); ++i) {
      if (Bubble* bubble = BubbleAt(i)) out.push_back(bubble);
    }
    return out;
  }

  void Press(const platform::Ref<platform::Node>& node) { driver_->Down(node.Get()->Path()); }
  void Press(Bubble& bubble) { Press(bubble.Btn); }
  float PanelScale() const { return Panel().GetNode()->rect.localScale.x; }

  RecordingAdPlayer player_;
  WeatherPanel* panel_ = nullptr;
};

}  // namespace game::scene
