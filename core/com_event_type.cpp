#include "core/com_event_type.h"

#include <array>
#include <string_view>

namespace game {
namespace {

constexpr std::array<std::string_view, kComEventTypeCount> kNames = {
    "AddSpace",
    "UnlockPanelAdCallBack",
    "FreshDiamond",
    "FreshCoins",
    "FreshExp",
    "FreshIncome",
    "FreshSpeed",
    "FreshSpeedTime",
    "FreshBuyGun",
    "PlayerLevelUpAdDouble",
    "AirDropAdGet",
    "AddItemNeedObj",
    "AddItem",
    "AddItemWithBox",
    "VideoStoreSend",
    "ChangeBuyButtonSprite",
    "OffLineCallBack",
    "addRewardParPanel",
    "setRedPoint",
    "SpeedAdCallBack",
    "SignInAdCallBack",
    "RotateAdCallBack",
    "FreeUpdateAdCallBack",
    "WatchADToGetLimitGift",
    "WatchAdToGetGole",
    "WatchADToGetDiamond",
    "WatchADToGetDiamond_Tips",
    "WatchADToGetDoubleCoin",
    "WatchADToGetBigBoxGun",
    "DailyAdGift",
    "StartPlay",
    "WaitThreeSecondShowHandGuard",
    "GuideNewGunUnlock",
    "BuyStorePopItem",
    "GuideOpenPanel",
    "OpenRotatePanelGuide",
    "CoinShake",
    "AddRmb",
    "GetCashCallback",
    "FreshVIP",
    "BubbleADCallBack",
    "CombineGuide2End",
    "CombineGuide3",
};

static_assert(static_cast<int>(ComEventTypeEnum::CombineGuide3) + 1 == kComEventTypeCount);

}  // namespace

std::string ToString(ComEventTypeEnum eventType) {
  const auto value = static_cast<std::int32_t>(eventType);
  if (value < 0 || value >= kComEventTypeCount) return std::to_string(value);
  return std::string(kNames[static_cast<std::size_t>(value)]);
}

}  // namespace game
