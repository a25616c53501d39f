#pragma once
// Reports what the player does: named events and stage records posted as
// JSON to the game's own reporting server ("<reporting.base_url>/event/"),
// and the gt_ analytics events handed to the host's "LogEvent".
//
// One instance for the whole run, made on first use and kept across screen
// changes. It reports "启动" when it is created; on its first frame it asks
// for the advertising id and reports the log-in analytics event a frame
// later. Each record and its body are built completely when the operation
// is called, so overlapping requests never mix their data. Nothing is
// stored on the device and nothing is retried: a failed post is only logged.
// Reporting never changes the game: failures end in the log.

#include <map>
#include <optional>
#include <string>

#include "ads/ad_reporting.h"
#include "platform/json/json_writer.h"
#include "platform/runtime/single_instance.h"
#include "reporting/report_records.h"

namespace platform {
class HostActivity;
}

namespace game {

class LogServerManager : public platform::SingleInstance<LogServerManager>, public IAdReporting {
 public:
  LogServerManager();

  // Reports "启动".
  void Awake() override;
  // Asks for the advertising id and starts the log-in analytics event.
  void Start() override;

  // ---- Sending primitives ----
  // Posts the current general event to `target`; EventValue and EventIncome are 0 afterwards.
  void Post(const std::string& target);
  // Posts the current stage record to `target`.
  void PostLevel(const std::string& target);
  // Post(url), then EventValue and EventIncome back to 0.
  void SendUrlMessage();
  void SendUrlLevelMessage();
  void Init();

  // The platform's answer to the advertising-id request: the id is kept when
  // errorMsg is empty and ignored otherwise. trackingEnabled is not used.
  void SetAdId(const std::string& advertisingId, bool trackingEnabled, const std::string& errorMsg);

  // ---- Event operations (event names in log_server_events.cpp) ----
  void LogEnterFirst();
  void LogZhuanQuan();
  void LogClickStart();
  void LogEnterSelect();
  void LogClickSelectInfo();
  void LogClickBox();
  void LogStartGame();
  void LogStartRally();
  void LogStartArena();
  void LogEnterFirstLevel();
  void LogReviveEvent();
  void TryPlayAd_Offline();
  void TryPlayAd_AdGun();
  void TryPlayAd_AirDrop(const std::string& tp);
  void TryPlayAd_UnlockGun();
  void TryPlayAd_SighIn();
  void TryPlayAd_AdRight(const std::string& tp);
  void TryPlayAd_LevelUp();
  void TryPlayAd_AddSpeed();
  void TryPlayAd_ShopGun(const std::string& lv);
  void TryPlayAd_Wheel();
  void TryPlayAd_GunUp(const std::string& lv);
  void TryPlayAd_Relive();
  void TryPlayAd_GetGold();
  void TryPlayAd_GetDiamond();
  void TryPlayAd_RallyTime();
  void TryPlayAd_ArenaTime();
  void TryPlayAd_DailyGift(int index);
  void Combo_WatchAdForKongtou() override;
  void Combo_WatchAdForZhuanPan() override;
  void Combo_WatchAdForQiandao() override;
  void Combo_WatchAdForStore() override;
  void Combo_WatchAdForOffline() override;
  void Combo_WatchAdForFreeUpdate() override;
  void Combo_WatchAdForLevelUp() override;
  void Combo_WatchAdForUnlockPanel() override;
  void Combo_PointDobleAD() override;
  void Combo_GetLimitGiftAD() override;
  void Combo_GetDoubleCoinAD() override;
  void Combo_GetBigBoxGunAD() override;
  void Combo_GetDiamondAD();
  void TipsGetGold() override;
  void TipsGetDiamond() override;
  void TipsGetRallyTimes();
  void TipsGetArenaTimes();
  void DailyGift(int index);
  void Shoot_PointADToReLife();
  void Shoot_PointADToSuperSkill();
  void Shoot_WatchADToRelife_Diamond();
  void Shoot_WatchADForDoubleDiamondReward();
  void Shoot_ReStartAd();
  void Shoot_SuccessNextLevelAd();
  void Combo_DiamondForSpeed();
  void Combo_DiamondForRotateWheel();
  void Combo_DiamondForBuyGuns();
  void Combo_DiamondForBuff1();
  void Combo_DiamondForBuff2();
  void Combo_DiamondForBuff3();
  void Combo_DiamondForKongtou();
  void Combo_LevelUp(int passLevel);
  void GiveFiveStar();
  void GiveAdvice();
  void Combo_Guide1();
  void Combo_Guide2();
  void Combo_Guide3();
  void Combo_Guide4();
  void Combo_Guide5();
  void Combo_Guide1Finish();
  void Combo_Guide2Finish();
  void Combo_Guide3Finish();
  void Combo_Guide4Finish();
  void Combo_Guide5Finish();
  void Shoot_Guide1();
  void Shoot_Guide2();
  void Shoot_Guide3();
  void Shoot_Guide1Finish();
  void Shoot_Guide2Finish();
  void Shoot_Guide3Finish();
  void EnterGame();
  void IAPReward1();
  void IAPReward5();
  void IAPReward20();
  void IAPReward40();
  void IAPReward50();
  // "进入关卡" with value = enterLevel.
  void LevelInfo(int enterLevel);
  // "成功/失败关卡" with value 0; the arguments are not reported.
  void FinishLevel(int enterLevel, bool passOrFailed);

  // ---- Stage operations ----
  // A stage record with sid = stage and result = value.
  void LogMissionPassEvent(const std::string& stage, int value);
  // Names the event `stage` and posts a stage record carrying the previous StageLevel.
  void LogMissionEvent(const std::string& stage);

  // ---- Native analytics events (only in Chinese mode) ----
  void gt_ad_button_show(const std::string& ad_reason, const std::string& ad_position, int ad_reasonid,
                         const std::string& ad_type);
  void gt_ad_request(const std::string& ad_type);
  void gt_ad_send(const std::string& ad_type);
  // Accepted and ignored.
  void gt_ad_button_click(const std::string& ad_reason, const std::string& ad_position, int ad_reasonid,
                          const std::string& ad_type);
  void gt_ad_show(const std::string& ad_reason, const std::string& ad_position, int ad_reasonid,
                  const std::string& ad_type);
  void gt_levelup(int get_exp, int aflev, const std::string& method);
  void gt_guide(int guide_id, const std::string& guide_name);
  void gt_start_play(const std::string& ectype_type, int ectype_id);
  void gt_end_play(const std::string& ectype_type, int ectype_id, const std::string& result, int score, int duration,
                   int kill_num, const std::string& passed);
  void gt_revive(const std::string& ectype_type, int ectype_id, const std::string& method);
  void gt_get_coins(const std::string& coin_type, const std::string& method, int coin_num, int coin_left);
  void gt_cost_coins(const std::string& coin_type, const std::string& method, int coin_num, int coin_left);
  void gt_shoptrade(const std::string& item_type, const std::string& item_name, const std::string& coin_type,
                    int coin_num, int item_num, const std::string& shop_type);

  // The host activity, looked up while none is cached; null when the host has none.
  platform::HostActivity* GetAppLogInstance();

  // ---- Client state ----
  std::string url;          // general events and stage records go here
  std::string deepLinkUrl;  // configured; nothing is posted to it
  std::string EventName;
  int EventValue = 0;
  int EventIncome = 0;  // nothing sets it, so it is always reported as 0
  std::string PhoneUid = "null";
  std::string PhoneUid_Field = "adid";
  std::string App_name = "Tarnvale";
  std::string Phone_Platform = "android";
  std::string Version;
  bool isInit = false;
  bool isGetAdid = false;  // the platform accepted the advertising-id request
  std::string _adid;
  std::string StageLevel;
  int levelTime = 0;
  std::map<std::string, EventRecord> ma;  // the one entry "event": the body of the last general event
  std::map<std::string, Stage> StageDic;  // the one entry "stage": the body of the last stage record

 private:
  // The first send's initialisation: device id and version.
  void StartInit();
  void SendEvent(std::string name);
  // Sends the log-in analytics event one frame after the first frame.
  platform::Sequence gt_log_in();
  // Hands a built event to the host activity, or logs that there is none.
  void HandToAppLog(const std::string& event_name, const std::string& json);
  // The reused writer, emptied for each analytics event.
  platform::JsonWriter& AnalyticsWriter();

  platform::HostActivity* appLogInstance_ = nullptr;
  std::optional<platform::JsonWriter> _jw;
};

}  // namespace game
