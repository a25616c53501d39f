// The reporting client without a server: the record each operation builds,
// the first-send initialisation, the value resets, the advertising id, the
// stage records and the native analytics events handed to the host.

#include "reporting/log_server_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/save_data_com.h"
#include "core/save_manager_com.h"
#include "core/settings.h"
#include "data_tables_fixtures.h"
#include "platform/native/device_id.h"
#include "platform/native/host_activity.h"
#include "platform/runtime/local_files.h"
#include "platform/runtime/log.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/wall_clock.h"
#include "reporting/chinese_mode.h"
#include "support/temp_home.h"
#include "support/test_settings.h"

namespace game {
namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;

// Owns copies of both texts, and the defaulted comparison lets tests compare whole lists of
// events, order included.
struct HandedOver {
  std::string name;
  std::string json;
  friend bool operator==(const HandedOver&, const HandedOver&) = default;
};

class RecordingActivity final : public platform::HostActivity {
 public:
  void LogEvent(std::string_view event_name, std::string_view json) override {
    // Copies the views, because the text behind them need not outlive the call.
    events.push_back({std::string(event_name), std::string(json)});
  }
  std::vector<HandedOver> events;
};

// A host that fails on each event, for checking that the failure stays away from the code that
// reports it.
class FailingActivity final : public platform::HostActivity {
 public:
  void LogEvent(std::string_view, std::string_view) override { throw platform::FileError("disk full"); }
};

// No server here: the address is not http, so each post fails at once on a
// worker without touching the network. The bodies go out in the
// integration tests.
game::Settings OfflineSettings() {
  game::Settings settings = testsupport::TestSettings();
  // The manager builds its addresses from this value, which is why a test below expects
  // "offline:/event/".
  settings.reporting.base_url = "offline:";
  return settings;
}

// Gives each test offline settings, a fixed clock, a recording host and a runtime. Members are
// constructed before the constructor body runs, so all of these exist by the time the SaveManager
// node is created.
class LogServerManagerTest : public ::testing::Test {
 protected:
  LogServerManagerTest() {
    game::Settings::SetCurrent(OfflineSettings());
    platform::Node::Create("SaveManager")->AddComponent<SaveManagerCom>();
  }
  // The current settings are shared by the whole process, so the usual test settings are put back
  // for whatever runs next.
  ~LogServerManagerTest() override { game::Settings::SetCurrent(testsupport::TestSettings()); }

  // The first call creates the manager, and creation already sends the start-up event. Tests that
  // call Manager() and ignore the result do so for that effect.
  LogServerManager& Manager() { return *LogServerManager::Instance(); }
  const NeedSend& LastEvent() {
    // The entry holds either a NeedSend or a NeedSend_Android, and the visitor returns both as the
    // shared NeedSend part. The explicit return type is needed: without it the lambda would return
    // a copy, of a different type for each alternative. The reference points into the manager's
    // map, so read it before the next event is sent.
    return std::visit([](const auto& record) -> const NeedSend& { return record; }, Manager().ma.at("event"));
  }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) runtime.RunFrame(1.0 / 60);
  }

  // Declaration order matters from here on. Members are destroyed in reverse, so the runtime goes
  // first while the clock and the host are still installed, and the temporary home goes last.
  TempHome home;
  // 2021-01-01T00:00:00Z.
  platform::ManualWallClock clock{DateTime(2021, 1, 1, 8, 0, 0, 0, DateTimeKind::Local), TimeSpan::FromHours(8)};
  platform::ScopedWallClock installed_clock{clock};
  RecordingActivity activity;
  // Installs the recorder for the length of a test. A test can put another ScopedHostActivity on
  // top to replace it for a while.
  platform::ScopedHostActivity installed_activity{&activity};
  platform::Runtime runtime;
};

TEST_F(LogServerManagerTest, EveryOperationSendsItsEventName) {
  using M = LogServerManager;
  struct Case {
    std::function<void(M&)> call;
    std::string expected;
  };
  // Text and number arguments become part of the name for some operations: 3 gives a name ending
  // in 3, and -1 keeps its sign. An empty text still leaves the trailing underscore. LevelInfo and
  // FinishLevel keep a fixed name whatever they are given.
  const std::vector<Case> cases = {
      {[](M& m) { m.LogEnterFirst(); }, "启动"},
      {[](M& m) { m.LogZhuanQuan(); }, "转圈结束"},
      {[](M& m) { m.LogClickStart(); }, "点击开始"},
      {[](M& m) { m.LogEnterSelect(); }, "进入关卡列表"},
      {[](M& m) { m.LogClickSelectInfo(); }, "点击关卡详情"},
      {[](M& m) { m.LogClickBox(); }, "点击宝箱"},
      {[](M& m) { m.LogStartGame(); }, "点击开始游戏"},
      {[](M& m) { m.LogStartRally(); }, "点击开始无尽模式"},
      {[](M& m) { m.LogStartArena(); }, "点击开始竞技模式"},
      {[](M& m) { m.LogEnterFirstLevel(); }, "进入第一关"},
      {[](M& m) { m.LogReviveEvent(); }, "复活"},
      {[](M& m) { m.TryPlayAd_Offline(); }, "点击双倍离线广告"},
      {[](M& m) { m.TryPlayAd_AdGun(); }, "点击给枪广告"},
      {[](M& m) { m.TryPlayAd_AirDrop("x"); }, "点击空投广告_x"},
      {[](M& m) { m.TryPlayAd_AirDrop(""); }, "点击空投广告_"},
      {[](M& m) { m.TryPlayAd_UnlockGun(); }, "点击新枪解锁广告"},
      {[](M& m) { m.TryPlayAd_SighIn(); }, "点击双倍签到广告"},
      {[](M& m) { m.TryPlayAd_AdRight("2"); }, "点击右侧箱子线广告_2"},
      {[](M& m) { m.TryPlayAd_LevelUp(); }, "点击玩家升级奖励广告"},
      {[](M& m) { m.TryPlayAd_AddSpeed(); }, "点击加速广告"},
      {[](M& m) { m.TryPlayAd_ShopGun("15"); }, "点击商店买枪广告_15"},
      {[](M& m) { m.TryPlayAd_Wheel(); }, "点击转盘广告"},
      {[](M& m) { m.TryPlayAd_GunUp("7"); }, "点击免费升级枪广告_7"},
      {[](M& m) { m.TryPlayAd_Relive(); }, "点击复活广告"},
      {[](M& m) { m.TryPlayAd_GetGold(); }, "点击Tips获得金币"},
      {[](M& m) { m.TryPlayAd_GetDiamond(); }, "点击Tips获得钻石"},
      {[](M& m) { m.TryPlayAd_RallyTime(); }, "点击Tips无尽体力"},
      {[](M& m) { m.TryPlayAd_ArenaTime(); }, "点击Tips竞技体力"},
      {[](M& m) { m.TryPlayAd_DailyGift(3); }, "点击每日广告3"},
      {[](M& m) { m.TryPlayAd_DailyGift(-1); }, "点击每日广告-1"},
      {[](M& m) { m.Combo_WatchAdForKongtou(); }, "合成_激励广告_观看空投广告"},
      {[](M& m) { m.Combo_WatchAdForZhuanPan(); }, "合成_激励广告_观看转盘广告"},
      {[](M& m) { m.Combo_WatchAdForQiandao(); }, "合成_激励广告_观看签到广告"},
      {[](M& m) { m.Combo_WatchAdForStore(); }, "合成_激励广告_观看商店广告"},
      {[](M& m) { m.Combo_WatchAdForOffline(); }, "合成_激励广告_观看离线收益广告"},
      {[](M& m) { m.Combo_WatchAdForFreeUpdate(); }, "合成_激励广告_观看升级广告"},
      {[](M& m) { m.Combo_WatchAdForLevelUp(); }, "合成_激励广告_观看升级钻石广告"},
      {[](M& m) { m.Combo_WatchAdForUnlockPanel(); }, "合成_激励广告_观看解锁新的格子广告"},
      {[](M& m) { m.Combo_PointDobleAD(); }, "合成_激励广告_双倍挂机"},
      {[](M& m) { m.Combo_GetLimitGiftAD(); }, "合成_激励广告_看广告获取限时礼物"},
      {[](M& m) { m.Combo_GetDoubleCoinAD(); }, "合成_激励广告_看广告获取双倍结算金币"},
      {[](M& m) { m.Combo_GetBigBoxGunAD(); }, "合成_激励广告_看广告获取大盒子里面的枪"},
      {[](M& m) { m.Combo_GetDiamondAD(); }, "合成_激励广告_看广告获取钻石"},
      {[](M& m) { m.TipsGetGold(); }, "Tips广告获得金币"},
      {[](M& m) { m.TipsGetDiamond(); }, "Tips广告获得钻石"},
      {[](M& m) { m.TipsGetRallyTimes(); }, "Tips广告获得无尽体力"},
      {[](M& m) { m.TipsGetArenaTimes(); }, "Tips广告获得竞技体力"},
      {[](M& m) { m.DailyGift(4); }, "获得每日AD任务4"},
      {[](M& m) { m.Shoot_PointADToReLife(); }, "射击_激励广告_看广告复活"},
      {[](M& m) { m.Shoot_PointADToSuperSkill(); }, "射击_激励广告_超级武器怒气"},
      {[](M& m) { m.Shoot_WatchADToRelife_Diamond(); }, "射击_激励广告_钻石关卡复活"},
      {[](M& m) { m.Shoot_WatchADForDoubleDiamondReward(); }, "射击_激励广告_看广告双倍钻石"},
      {[](M& m) { m.Shoot_ReStartAd(); }, "射击_插屏广告_重玩插屏"},
      {[](M& m) { m.Shoot_SuccessNextLevelAd(); }, "射击_插屏广告_胜利下一关插屏"},
      {[](M& m) { m.Combo_DiamondForSpeed(); }, "合成_用钻石加速"},
      {[](M& m) { m.Combo_DiamondForRotateWheel(); }, "合成_用钻石转转盘"},
      {[](M& m) { m.Combo_DiamondForBuyGuns(); }, "合成_用钻石买枪"},
      {[](M& m) { m.Combo_DiamondForBuff1(); }, "合成_用钻石买buff1"},
      {[](M& m) { m.Combo_DiamondForBuff2(); }, "合成_用钻石买buff2"},
      {[](M& m) { m.Combo_DiamondForBuff3(); }, "合成_用钻石买buff3"},
      {[](M& m) { m.Combo_DiamondForKongtou(); }, "合成_用钻石打开空投"},
      {[](M& m) { m.Combo_LevelUp(23); }, "合成_升级到23"},
      {[](M& m) { m.GiveFiveStar(); }, "给五星好评"},
      {[](M& m) { m.GiveAdvice(); }, "给四星以下提出建议"},
      {[](M& m) { m.Combo_Guide1(); }, "合成_新手引导1"},
      {[](M& m) { m.Combo_Guide2(); }, "合成_新手引导2"},
      {[](M& m) { m.Combo_Guide3(); }, "合成_新手引导3"},
      {[](M& m) { m.Combo_Guide4(); }, "合成_新手引导4"},
      {[](M& m) { m.Combo_Guide5(); }, "合成_新手引导5"},
      {[](M& m) { m.Combo_Guide1Finish(); }, "合成_新手引导1完成"},
      {[](M& m) { m.Combo_Guide2Finish(); }, "合成_新手引导2完成"},
      {[](M& m) { m.Combo_Guide3Finish(); }, "合成_新手引导3完成"},
      {[](M& m) { m.Combo_Guide4Finish(); }, "合成_新手引导4完成"},
      {[](M& m) { m.Combo_Guide5Finish(); }, "合成_新手引导5完成"},
      {[](M& m) { m.Shoot_Guide1(); }, "射击_新手引导1"},
      {[](M& m) { m.Shoot_Guide2(); }, "射击_新手引导2"},
      {[](M& m) { m.Shoot_Guide3(); }, "射击_新手引导3"},
      {[](M& m) { m.Shoot_Guide1Finish(); }, "射击_新手引导1完成"},
      {[](M& m) { m.Shoot_Guide2Finish(); }, "射击_新手引导2完成"},
      {[](M& m) { m.Shoot_Guide3Finish(); }, "射击_新手引导3完成"},
      {[](M& m) { m.EnterGame(); }, "进入游戏"},
      {[](M& m) { m.IAPReward1(); }, "1元内购奖励"},
      {[](M& m) { m.IAPReward5(); }, "5元内购奖励"},
      {[](M& m) { m.IAPReward20(); }, "20元内购奖励"},
      {[](M& m) { m.IAPReward40(); }, "40元内购奖励"},
      {[](M& m) { m.IAPReward50(); }, "50元内购奖励"},
      {[](M& m) { m.LevelInfo(1); }, "进入关卡"},
      {[](M& m) { m.FinishLevel(3, true); }, "成功/失败关卡"},
  };
  for (const Case& c : cases) {
    // Adds the expected name to a failure message, as all cases share the same two checks.
    SCOPED_TRACE(c.expected);
    c.call(Manager());
    // The cases share one manager, so each call has to replace the record left by the one before
    // it.
    EXPECT_EQ(LastEvent().name, c.expected);
    EXPECT_EQ(Manager().EventName, c.expected);
  }
}

TEST_F(LogServerManagerTest, CreationSendsStartUpAsAPlainEventCarryingTheDeviceId) {
  LogServerManager& manager = Manager();
  // Before the first frame the advertising id has not been requested, so the record is the plain
  // kind. The check stops the test here because std::get below would throw on the other
  // alternative.
  ASSERT_TRUE(std::holds_alternative<NeedSend>(manager.ma.at("event")));
  // Fields not set here keep their defaults and are compared as well, so a stray value or income
  // would fail the test.
  NeedSend expected;
  expected.name = "启动";
  expected.uid = platform::DeviceUniqueIdentifier();
  expected.uid_field = "adid";
  expected.app_name = "Tarnvale";
  expected.phone_platform = "android";
  expected.version = TARNVALE_VERSION;
  // 08:00 local time less the eight-hour offset is midnight UTC, here in Unix seconds.
  expected.created = 1609459200;
  EXPECT_EQ(std::get<NeedSend>(manager.ma.at("event")), expected);
  // The comparison above would also hold if both sides were the text "null", so that is ruled out
  // separately.
  EXPECT_NE(expected.uid, "null");
  EXPECT_TRUE(manager.isInit);
  EXPECT_EQ(manager.url, "offline:/event/");
  EXPECT_EQ(manager.deepLinkUrl, "offline:/event/adtracker/facebook/deeplink/");
}

TEST_F(LogServerManagerTest, ValuesAreSentOnceAndResetAfterEverySend) {
  LogServerManager& manager = Manager();
  // The level goes out as the event's value, and sending clears EventValue. Without the reset, the
  // guide event that follows would carry 12 as well.
  manager.LevelInfo(12);
  EXPECT_EQ(LastEvent().value, 12);
  EXPECT_EQ(manager.EventValue, 0);
  manager.Combo_Guide1();
  EXPECT_EQ(LastEvent().value, 0);

  manager.FinishLevel(9, false);
  EXPECT_EQ(LastEvent().value, 0) << "the arguments are not sent";

  // Set directly on the manager, the income follows the same rule: the next event carries 4 and
  // the one after that 0.
  manager.EventIncome = 4;
  manager.EnterGame();
  EXPECT_EQ(LastEvent().income, 4);
  EXPECT_EQ(manager.EventIncome, 0);
  manager.EnterGame();
  EXPECT_EQ(LastEvent().income, 0);
}

TEST_F(LogServerManagerTest, AfterTheAdvertisingIdRequestEventsAreAndroidRecords) {
  LogServerManager& manager = Manager();
  // One frame is enough for the request to be made. From then on the kind of record changes, even
  // though no id has arrived yet.
  RunFrames(1);  // Start: the request is made
  ASSERT_TRUE(manager.isGetAdid);

  manager.EnterGame();
  ASSERT_TRUE(std::holds_alternative<NeedSend_Android>(manager.ma.at("event")));
  // Until SetAdId delivers an id, events go out with an empty one and are not held back.
  EXPECT_EQ(std::get<NeedSend_Android>(manager.ma.at("event")).adid, "");
  EXPECT_EQ(LastEvent().name, "进入游戏");

  manager.SetAdId("ad-1", false, "");
  manager.EnterGame();
  EXPECT_EQ(std::get<NeedSend_Android>(manager.ma.at("event")).adid, "ad-1");

  // A call that carries an error text leaves the id from the earlier successful call in place.
  manager.SetAdId("ad-2", true, "service unavailable");
  EXPECT_EQ(manager._adid, "ad-1");
}

TEST_F(LogServerManagerTest, StageRecords) {
  LogServerManager& manager = Manager();
  // Set to a non-zero value to show the reset: after the pass event levelTime is 0, and the
  // record's time is 0 too.
  manager.levelTime = 40;
  manager.LogMissionPassEvent("关卡1", 3);
  Stage expected;
  expected.sid = "关卡1";
  expected.uid = platform::DeviceUniqueIdentifier();
  expected.app_name = "Tarnvale";
  expected.uid_field = "adid";
  expected.created = 1609459200;
  expected.phone_platform = "android";
  expected.stage_version = TARNVALE_VERSION;
  expected.time = 0;
  // The second argument of LogMissionPassEvent arrives here, while EventValue is back at 0 once
  // the record has been made.
  expected.result = 3;
  EXPECT_EQ(manager.StageDic.at("stage"), expected);
  EXPECT_EQ(manager.EventValue, 0);
  EXPECT_EQ(manager.levelTime, 0);

  // A mission event changes EventName but not the stage id, so the new record still says "关卡1".
  // Its result is 0 and not the earlier 3.
  manager.LogMissionEvent("第二关");
  EXPECT_EQ(manager.EventName, "第二关");
  EXPECT_EQ(manager.StageDic.at("stage").sid, "关卡1") << "a mission event carries the previous stage";
  EXPECT_EQ(manager.StageDic.at("stage").result, 0);
}

TEST_F(LogServerManagerTest, LogInIsHandedOverOneFrameAfterTheFirstFrame) {
  // Creates the manager before any frame runs, so that the frames below are counted from its
  // start.
  Manager();
  // Set after the manager exists, yet the event carries 7: the level is read when the event is
  // built, not when the manager is created.
  SaveDataCom::Instance().PlayerLevel = 7;
  RunFrames(1);
  EXPECT_TRUE(activity.events.empty());
  RunFrames(1);
  EXPECT_EQ(activity.events, (std::vector<HandedOver>{{"gt_log_in", R"({"lev":7})"}}));
  // More frames must not send the log-in event again.
  RunFrames(3);
  EXPECT_EQ(activity.events.size(), 1u);
}

TEST_F(LogServerManagerTest, AdEventsReuseTheWriterAndCarryOnlyTheirOwnObject) {
  SaveDataCom::Instance().PlayerLevel = 7;
  // No frame runs in this test, so the log-in event cannot slip in between the three expected
  // ones.
  Manager().gt_ad_button_show("转盘", "转盘", 0, "reward");
  Manager().gt_ad_request("reward");
  Manager().gt_ad_send("full");
  const std::vector<HandedOver> expected = {
      {"gt_ad_button_show",
       R"({"lev":7,"ad_type":"reward","ad_position":"\u8F6C\u76D8","ad_reason":"\u8F6C\u76D8","ad_reasonid":0})"},
      {"gt_ad_request", R"({"lev":7,"ad_type":"reward"})"},
      {"gt_ad_send", R"({"lev":7,"ad_type":"full"})"},
  };
  EXPECT_EQ(activity.events, expected);
}

TEST_F(LogServerManagerTest, AcceptedButIgnoredOperationsProduceNothing) {
  // No frames run here either, so an entry in the list could only come from the calls below.
  LogServerManager& m = Manager();
  m.gt_ad_button_click("转盘", "转盘", 0, "reward");
  m.gt_ad_show("转盘", "转盘", 0, "reward");
  m.gt_levelup(10, 3, "CombineGun");
  m.gt_guide(1, "guide");
  m.gt_start_play("stage", 1);
  m.gt_end_play("stage", 1, "win", 100, 30, 5, "yes");
  m.gt_revive("stage", 1, "ad");
  m.gt_get_coins("coin", "wheel", 100, 200);
  m.gt_cost_coins("coin", "store", 100, 100);
  m.gt_shoptrade("gun", "3", "diamond", 10, 1, "store");
  EXPECT_TRUE(activity.events.empty());
}

TEST_F(LogServerManagerTest, OutsideChineseModeNoAnalyticsEventIsMade) {
  const tables_test::ScopedDataRoot data(tables_test::RepositoryDir() / "data");  // the panel manager's texts
  // Switched off before the manager is first asked for, so the log-in event is covered as well as
  // the three direct calls.
  SetChineseMode(false);
  Manager().gt_ad_button_show("转盘", "转盘", 0, "reward");
  Manager().gt_ad_request("reward");
  Manager().gt_ad_send("reward");
  RunFrames(3);  // past the log-in event's frame
  EXPECT_TRUE(activity.events.empty());
}

// Turns logging on for a scope and restores the earlier state in the destructor, which also runs
// when a failed assertion leaves the test early.
class LogSwitchOn {
 public:
  LogSwitchOn() : was_(platform::Log::Enabled()) { platform::Log::SetEnabled(true); }
  ~LogSwitchOn() { platform::Log::SetEnabled(was_); }

 private:
  bool was_;
};

TEST_F(LogServerManagerTest, WithoutAHostActivityTheEventIsBuiltLoggedAndDropped) {
  // Hides the fixture's recorder behind a null host. The recorder still exists, and the last check
  // uses it to show that nothing reached it.
  platform::ScopedHostActivity no_activity(nullptr);
  LogSwitchOn log_on;
  SaveDataCom::Instance().PlayerLevel = 2;
  // Creates the manager before the capture begins, so whatever it logs at start-up stays out of
  // the captured text.
  Manager();
  testing::internal::CaptureStderr();
  Manager().gt_ad_button_show("签到", "双倍签到", 0, "reward");
  Manager().gt_ad_send("reward");
  const std::string log = testing::internal::GetCapturedStderr();
  // A button event logs its arguments joined by underscores, while the send event below logs the
  // finished JSON. In both cases the error line for the absent host has to follow directly.
  // Searching for the pair, not comparing the whole log, allows other lines around it.
  EXPECT_NE(log.find("[warning] gt_ad_button_show!!!!!!!!!!!签到_双倍签到_0\n[error] AppLog_JO为空\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("[warning] gt_ad_send!!!!!!!!!!!{\"lev\":2,\"ad_type\":\"reward\"}\n[error] AppLog_JO为空\n"),
            std::string::npos)
      << log;
  EXPECT_TRUE(activity.events.empty());
}

TEST_F(LogServerManagerTest, AHostThatCannotTakeTheEventDoesNotStopTheCaller) {
  FailingActivity failing;
  platform::ScopedHostActivity installed(&failing);
  // The host throws FileError from LogEvent, and the manager has to absorb it so that a failed
  // report does not interrupt the game code that made it.
  EXPECT_NO_THROW(Manager().gt_ad_button_show("转盘", "转盘", 0, "reward"));
}

}  // namespace
}  // namespace game
