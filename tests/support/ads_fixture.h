#pragma once
// The advertising tests' world: a fresh runtime and player state, the game
// manager with the packaged tables, the reward hub with its ad client on a
// scripted SDK (or the desktop stand-in), and recorders of the reward events
// and reporting calls.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "ads/ad_reporting.h"
#include "ads/csj_ad_manager.h"
#include "core/com_event_center.h"
#include "core/event_subscriptions.h"
#include "core/game_manager.h"
#include "core/save_manager_com.h"
#include "core/settings.h"
#include "platform/native/ad_sdk.h"
#include "platform/res/resources.h"
#include "platform/runtime/log.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "support/fake_ad_sdk.h"
#include "support/temp_home.h"
#include "support/test_settings.h"

namespace game::testing {

// The reward events of the bus as they arrive, by name; the wheel's event
// with its argument, "RotateAdCallBack(true)".
class RewardEventLog {
 public:
  RewardEventLog() {
    using E = ComEventTypeEnum;
    ListenToEach<E::FreshVIP, E::SignInAdCallBack, E::SpeedAdCallBack, E::VideoStoreSend, E::OffLineCallBack,
                 E::FreeUpdateAdCallBack, E::PlayerLevelUpAdDouble, E::UnlockPanelAdCallBack, E::AirDropAdGet,
                 E::WatchADToGetLimitGift, E::WatchADToGetDiamond, E::WatchADToGetDoubleCoin, E::WatchADToGetBigBoxGun,
                 E::WatchAdToGetGole, E::WatchADToGetDiamond_Tips, E::DailyAdGift, E::GetCashCallback,
                 E::BubbleADCallBack>();
    subscriptions_.Add<E::RotateAdCallBack>(this, &RewardEventLog::OnRotate);
  }
  RewardEventLog(const RewardEventLog&) = delete;
  RewardEventLog& operator=(const RewardEventLog&) = delete;

  std::vector<std::string> entries;

 private:
  struct Probe {
    ComEventTypeEnum event;
    std::vector<std::string>* out;
    void On() { out->push_back(ToString(event)); }
  };
  template <ComEventTypeEnum... Events>
  void ListenToEach() {
    (ListenTo<Events>(), ...);
  }
  template <ComEventTypeEnum Event>
  void ListenTo() {
    Probe& probe = probes_.emplace_back(Probe{Event, &entries});
    subscriptions_.Add<Event>(&probe, &Probe::On);
  }
  void OnRotate(bool isAd) { entries.push_back(std::string("RotateAdCallBack(") + (isAd ? "true" : "false") + ")"); }

  std::deque<Probe> probes_;
  EventSubscriptions subscriptions_;  // goes first, before the probes it calls
};

// The reporting calls made, by name.
class ReportLog final : public IAdReporting {
 public:
  std::vector<std::string> calls;

  void Combo_WatchAdForQiandao() override { calls.push_back("Combo_WatchAdForQiandao"); }
  void Combo_WatchAdForZhuanPan() override { calls.push_back("Combo_WatchAdForZhuanPan"); }
  void Combo_PointDobleAD() override { calls.push_back("Combo_PointDobleAD"); }
  void Combo_WatchAdForStore() override { calls.push_back("Combo_WatchAdForStore"); }
  void Combo_WatchAdForOffline() override { calls.push_back("Combo_WatchAdForOffline"); }
  void Combo_WatchAdForFreeUpdate() override { calls.push_back("Combo_WatchAdForFreeUpdate"); }
  void Combo_WatchAdForLevelUp() override { calls.push_back("Combo_WatchAdForLevelUp"); }
  void Combo_WatchAdForUnlockPanel() override { calls.push_back("Combo_WatchAdForUnlockPanel"); }
  void Combo_WatchAdForKongtou() override { calls.push_back("Combo_WatchAdForKongtou"); }
  void Combo_GetLimitGiftAD() override { calls.push_back("Combo_GetLimitGiftAD"); }
  void Combo_GetDoubleCoinAD() override { calls.push_back("Combo_GetDoubleCoinAD"); }
  void Combo_GetBigBoxGunAD() override { calls.push_back("Combo_GetBigBoxGunAD"); }
  void TipsGetGold() override { calls.push_back("TipsGetGold"); }
  void TipsGetDiamond() override { calls.push_back("TipsGetDiamond"); }
};

// The SDK the client talks to.
enum class AdSdkKind { Scripted, Standin };

class AdsFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.05;

  explicit AdsFixture(AdSdkKind kind = AdSdkKind::Scripted)
      : scoped_sdk(kind == AdSdkKind::Scripted ? platform::AdSdk::Factory([this] { return sdk; })
                                               : platform::AdSdk::Factory()) {}

  void SetUp() override {
    game::Settings::SetCurrent(testsupport::TestSettings());
    platform::Resources::SetDataRoot(std::string(TARNVALE_SOURCE_DIR) + "/data");
    platform::Node::Create("SaveManager")->AddComponent<SaveManagerCom>();
    game_manager = platform::Node::Create("GameManager")->AddComponent<GameManager>();
    hub = platform::Node::Create("AdManager")->AddComponent<AdManager>();
    client = hub->GetNode()->GetComponent<CSJAdManager>();
    hub->ShowNoAdvertTip = [this] { ++tips; };
    SetAdReportingLookup([this] { return &reports; });
  }
  void TearDown() override { platform::Log::SetEnabled(true); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.RunFrame(kFrame);
  }
  // Whole frames of kFrame covering `seconds`.
  void Advance(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

  // The client's first request (it waits a frame after starting), answered.
  std::shared_ptr<platform::testing::FakeRewardVideoAd> LoadFirstVideo() {
    Frames(2);
    return sdk->LoadLatestReward();
  }

  TempHome home;
  std::shared_ptr<platform::testing::FakeAdNative> sdk = std::make_shared<platform::testing::FakeAdNative>();
  platform::ScopedAdSdk scoped_sdk;  // none installed: the stand-in
  platform::Runtime runtime;
  GameManager* game_manager = nullptr;
  AdManager* hub = nullptr;
  CSJAdManager* client = nullptr;
  int tips = 0;
  ReportLog reports;
  RewardEventLog events;
};

}  // namespace game::testing
