// The named events: each operation names the event and posts it.

#include <string>

#include "reporting/log_server_manager.h"

namespace game {

// The text passed to SendEvent is what tells these events apart, so editing a literal changes the
// event that is sent. This group follows the player from launch through the menus to the start of
// a mode.
void LogServerManager::LogEnterFirst() { SendEvent("启动"); }
void LogServerManager::LogZhuanQuan() { SendEvent("转圈结束"); }
void LogServerManager::LogClickStart() { SendEvent("点击开始"); }
void LogServerManager::LogEnterSelect() { SendEvent("进入关卡列表"); }
void LogServerManager::LogClickSelectInfo() { SendEvent("点击关卡详情"); }
void LogServerManager::LogClickBox() { SendEvent("点击宝箱"); }
void LogServerManager::LogStartGame() { SendEvent("点击开始游戏"); }
void LogServerManager::LogStartRally() { SendEvent("点击开始无尽模式"); }
void LogServerManager::LogStartArena() { SendEvent("点击开始竞技模式"); }
void LogServerManager::LogEnterFirstLevel() { SendEvent("进入第一关"); }
void LogServerManager::LogReviveEvent() { SendEvent("复活"); }

// The texts of this group begin with "点击" (clicked): they report the tap on an ad offer, not that
// an ad was watched.
void LogServerManager::TryPlayAd_Offline() { SendEvent("点击双倍离线广告"); }
void LogServerManager::TryPlayAd_AdGun() { SendEvent("点击给枪广告"); }
// The argument becomes part of the name, so each distinct value is an event of its own: "a" sends
// "点击空投广告_a". An empty string leaves the trailing underscore.
void LogServerManager::TryPlayAd_AirDrop(const std::string& tp) { SendEvent(("点击空投广告_" + tp)); }
void LogServerManager::TryPlayAd_UnlockGun() { SendEvent("点击新枪解锁广告"); }
void LogServerManager::TryPlayAd_SighIn() { SendEvent("点击双倍签到广告"); }
void LogServerManager::TryPlayAd_AdRight(const std::string& tp) { SendEvent(("点击右侧箱子线广告_" + tp)); }
void LogServerManager::TryPlayAd_LevelUp() { SendEvent("点击玩家升级奖励广告"); }
void LogServerManager::TryPlayAd_AddSpeed() { SendEvent("点击加速广告"); }
// The argument is already a string and is appended as given, without a check.
void LogServerManager::TryPlayAd_ShopGun(const std::string& lv) { SendEvent(("点击商店买枪广告_" + lv)); }
void LogServerManager::TryPlayAd_Wheel() { SendEvent("点击转盘广告"); }
void LogServerManager::TryPlayAd_GunUp(const std::string& lv) { SendEvent(("点击免费升级枪广告_" + lv)); }
void LogServerManager::TryPlayAd_Relive() { SendEvent("点击复活广告"); }
// These four report the tap in the Tips offers; the TipsGet operations below report the gain, in
// the same order.
void LogServerManager::TryPlayAd_GetGold() { SendEvent("点击Tips获得金币"); }
void LogServerManager::TryPlayAd_GetDiamond() { SendEvent("点击Tips获得钻石"); }
void LogServerManager::TryPlayAd_RallyTime() { SendEvent("点击Tips无尽体力"); }
void LogServerManager::TryPlayAd_ArenaTime() { SendEvent("点击Tips竞技体力"); }
// The number follows without an underscore and without a shift: index 3 sends "点击每日广告3", index 0
// ends in 0.
void LogServerManager::TryPlayAd_DailyGift(int index) { SendEvent(("点击每日广告" + std::to_string(index))); }

// These names have three parts: the game part "合成" (merge), the ad kind "激励广告" (rewarded ad) and
// the action. Keep the prefix when adding one, so that the group can be selected by it.
void LogServerManager::Combo_WatchAdForKongtou() { SendEvent("合成_激励广告_观看空投广告"); }
void LogServerManager::Combo_WatchAdForZhuanPan() { SendEvent("合成_激励广告_观看转盘广告"); }
void LogServerManager::Combo_WatchAdForQiandao() { SendEvent("合成_激励广告_观看签到广告"); }
void LogServerManager::Combo_WatchAdForStore() { SendEvent("合成_激励广告_观看商店广告"); }
void LogServerManager::Combo_WatchAdForOffline() { SendEvent("合成_激励广告_观看离线收益广告"); }
// Differs from the text of the next event only by "钻石" (diamond), so the two are easily mixed up.
void LogServerManager::Combo_WatchAdForFreeUpdate() { SendEvent("合成_激励广告_观看升级广告"); }
void LogServerManager::Combo_WatchAdForLevelUp() { SendEvent("合成_激励广告_观看升级钻石广告"); }
void LogServerManager::Combo_WatchAdForUnlockPanel() { SendEvent("合成_激励广告_观看解锁新的格子广告"); }
void LogServerManager::Combo_PointDobleAD() { SendEvent("合成_激励广告_双倍挂机"); }
void LogServerManager::Combo_GetLimitGiftAD() { SendEvent("合成_激励广告_看广告获取限时礼物"); }
void LogServerManager::Combo_GetDoubleCoinAD() { SendEvent("合成_激励广告_看广告获取双倍结算金币"); }
void LogServerManager::Combo_GetBigBoxGunAD() { SendEvent("合成_激励广告_看广告获取大盒子里面的枪"); }
void LogServerManager::Combo_GetDiamondAD() { SendEvent("合成_激励广告_看广告获取钻石"); }

void LogServerManager::TipsGetGold() { SendEvent("Tips广告获得金币"); }
void LogServerManager::TipsGetDiamond() { SendEvent("Tips广告获得钻石"); }
void LogServerManager::TipsGetRallyTimes() { SendEvent("Tips广告获得无尽体力"); }
void LogServerManager::TipsGetArenaTimes() { SendEvent("Tips广告获得竞技体力"); }
// The counterpart of TryPlayAd_DailyGift, sent for the gain. Its wording differs beyond the verb,
// so the two pair up by the index and not by a common text: index 3 sends "获得每日AD任务3".
void LogServerManager::DailyGift(int index) { SendEvent(("获得每日AD任务" + std::to_string(index))); }

// The prefix "射击" (shooting) separates these from the merge events above.
void LogServerManager::Shoot_PointADToReLife() { SendEvent("射击_激励广告_看广告复活"); }
void LogServerManager::Shoot_PointADToSuperSkill() { SendEvent("射击_激励广告_超级武器怒气"); }
// A revive in a diamond level has its own event, apart from the plain revive above.
void LogServerManager::Shoot_WatchADToRelife_Diamond() { SendEvent("射击_激励广告_钻石关卡复活"); }
void LogServerManager::Shoot_WatchADForDoubleDiamondReward() { SendEvent("射击_激励广告_看广告双倍钻石"); }
// This event and the next carry "插屏广告" (interstitial ad) instead of the rewarded kind.
void LogServerManager::Shoot_ReStartAd() { SendEvent("射击_插屏广告_重玩插屏"); }
void LogServerManager::Shoot_SuccessNextLevelAd() { SendEvent("射击_插屏广告_胜利下一关插屏"); }

// From here the texts report diamonds spent, with no ad involved.
void LogServerManager::Combo_DiamondForSpeed() { SendEvent("合成_用钻石加速"); }
void LogServerManager::Combo_DiamondForRotateWheel() { SendEvent("合成_用钻石转转盘"); }
void LogServerManager::Combo_DiamondForBuyGuns() { SendEvent("合成_用钻石买枪"); }
// The buff number is part of each literal, so another buff needs another operation.
void LogServerManager::Combo_DiamondForBuff1() { SendEvent("合成_用钻石买buff1"); }
void LogServerManager::Combo_DiamondForBuff2() { SendEvent("合成_用钻石买buff2"); }
void LogServerManager::Combo_DiamondForBuff3() { SendEvent("合成_用钻石买buff3"); }
void LogServerManager::Combo_DiamondForKongtou() { SendEvent("合成_用钻石打开空投"); }
// Builds one event name per level: passLevel 12 sends "合成_升级到12".
void LogServerManager::Combo_LevelUp(int passLevel) { SendEvent(("合成_升级到" + std::to_string(passLevel))); }

void LogServerManager::GiveFiveStar() { SendEvent("给五星好评"); }
// The text speaks of advice given with four stars or fewer, the counterpart of the five-star
// event.
void LogServerManager::GiveAdvice() { SendEvent("给四星以下提出建议"); }

// Each guide step has a start event and a finish event that adds "完成" (finished). The start text
// is thus a prefix of the finish text, and a search by prefix finds both.
void LogServerManager::Combo_Guide1() { SendEvent("合成_新手引导1"); }
void LogServerManager::Combo_Guide2() { SendEvent("合成_新手引导2"); }
void LogServerManager::Combo_Guide3() { SendEvent("合成_新手引导3"); }
void LogServerManager::Combo_Guide4() { SendEvent("合成_新手引导4"); }
void LogServerManager::Combo_Guide5() { SendEvent("合成_新手引导5"); }
void LogServerManager::Combo_Guide1Finish() { SendEvent("合成_新手引导1完成"); }
void LogServerManager::Combo_Guide2Finish() { SendEvent("合成_新手引导2完成"); }
void LogServerManager::Combo_Guide3Finish() { SendEvent("合成_新手引导3完成"); }
void LogServerManager::Combo_Guide4Finish() { SendEvent("合成_新手引导4完成"); }
void LogServerManager::Combo_Guide5Finish() { SendEvent("合成_新手引导5完成"); }
// The shooting guide has three steps where the merge guide has five.
void LogServerManager::Shoot_Guide1() { SendEvent("射击_新手引导1"); }
void LogServerManager::Shoot_Guide2() { SendEvent("射击_新手引导2"); }
void LogServerManager::Shoot_Guide3() { SendEvent("射击_新手引导3"); }
void LogServerManager::Shoot_Guide1Finish() { SendEvent("射击_新手引导1完成"); }
void LogServerManager::Shoot_Guide2Finish() { SendEvent("射击_新手引导2完成"); }
void LogServerManager::Shoot_Guide3Finish() { SendEvent("射击_新手引导3完成"); }

void LogServerManager::EnterGame() { SendEvent("进入游戏"); }
// The price in yuan stands only in the text; no amount is passed along, so a new price needs a new
// operation.
void LogServerManager::IAPReward1() { SendEvent("1元内购奖励"); }
void LogServerManager::IAPReward5() { SendEvent("5元内购奖励"); }
void LogServerManager::IAPReward20() { SendEvent("20元内购奖励"); }
void LogServerManager::IAPReward40() { SendEvent("40元内购奖励"); }
void LogServerManager::IAPReward50() { SendEvent("50元内购奖励"); }

void LogServerManager::LevelInfo(int enterLevel) {
  // Set before the call, so the level is in place while the event is sent. The name stays the same
  // for every level: level 7 sends "进入关卡" with EventValue at 7.
  EventValue = enterLevel;
  SendEvent("进入关卡");
}

void LogServerManager::FinishLevel(int /*enterLevel*/, bool /*passOrFailed*/) { SendEvent("成功/失败关卡"); }

}  // namespace game
