#pragma once
// The events of the bus, the arguments each one carries and their names.

#include <cstdint>
#include <string>

#include "core/event_call_back.h"

namespace game {

// Game types carried by events; their own headers define them.
struct PlantSaveData;      // the saved record of one unit, passed by value
class DroppableSpace;      // one board slot, passed as a pointer to the slot component
enum class ComPanelType : std::int32_t;  // a popup panel kind

template <> struct EventArgName<PlantSaveData> { static constexpr std::string_view value = "PlantSaveData"; };
template <> struct EventArgName<DroppableSpace> { static constexpr std::string_view value = "DroppableSpace"; };
template <> struct EventArgName<ComPanelType> { static constexpr std::string_view value = "ComPanelType"; };

// Arguments are given after each member; the rest carry none.
enum class ComEventTypeEnum : std::int32_t {
  AddSpace = 0,
  UnlockPanelAdCallBack = 1,
  FreshDiamond = 2,
  FreshCoins = 3,
  FreshExp = 4,  // float value (bar fill 0..1), bool levelUp
  FreshIncome = 5,
  FreshSpeed = 6,
  FreshSpeedTime = 7,
  FreshBuyGun = 8,
  PlayerLevelUpAdDouble = 9,
  AirDropAdGet = 10,
  AddItemNeedObj = 11,  // PlantSaveData plant, DroppableSpace* space
  AddItem = 12,         // int index, int box
  AddItemWithBox = 13,  // int id, DroppableSpace* space, int box
  VideoStoreSend = 14,
  ChangeBuyButtonSprite = 15,  // bool Big
  OffLineCallBack = 16,
  addRewardParPanel = 17,  // int diamond, double coin
  setRedPoint = 18,
  SpeedAdCallBack = 19,
  SignInAdCallBack = 20,
  RotateAdCallBack = 21,  // bool IsAd
  FreeUpdateAdCallBack = 22,
  WatchADToGetLimitGift = 23,
  WatchAdToGetGole = 24,
  WatchADToGetDiamond = 25,
  WatchADToGetDiamond_Tips = 26,
  WatchADToGetDoubleCoin = 27,
  WatchADToGetBigBoxGun = 28,
  DailyAdGift = 29,
  StartPlay = 30,
  WaitThreeSecondShowHandGuard = 31,  // bool open
  GuideNewGunUnlock = 32,             // int level
  BuyStorePopItem = 33,
  GuideOpenPanel = 34,  // ComPanelType panelType
  OpenRotatePanelGuide = 35,
  CoinShake = 36,  // bool isShake
  AddRmb = 37,
  GetCashCallback = 38,
  FreshVIP = 39,
  BubbleADCallBack = 40,
  CombineGuide2End = 41,
  CombineGuide3 = 42,
};

inline constexpr int kComEventTypeCount = 43;

// The member's name ("FreshCoins"); a value outside the enumeration gives its number.
std::string ToString(ComEventTypeEnum eventType);

// The listener kind of each event: ComEventKind<ComEventTypeEnum::FreshExp> is
// EventCallBack<float, bool>. Senders and listeners use these argument types.
template <ComEventTypeEnum E>
struct ComEventKindOf {
  using type = EventCallBack<>;
};
template <ComEventTypeEnum E>
using ComEventKind = typename ComEventKindOf<E>::type;

template <> struct ComEventKindOf<ComEventTypeEnum::FreshExp> { using type = EventCallBack<float, bool>; };
template <> struct ComEventKindOf<ComEventTypeEnum::AddItemNeedObj> {
  using type = EventCallBack<PlantSaveData, DroppableSpace*>;
};
template <> struct ComEventKindOf<ComEventTypeEnum::AddItem> { using type = EventCallBack<int, int>; };
template <> struct ComEventKindOf<ComEventTypeEnum::AddItemWithBox> {
  using type = EventCallBack<int, DroppableSpace*, int>;
};
template <> struct ComEventKindOf<ComEventTypeEnum::ChangeBuyButtonSprite> { using type = EventCallBack<bool>; };
template <> struct ComEventKindOf<ComEventTypeEnum::addRewardParPanel> { using type = EventCallBack<int, double>; };
template <> struct ComEventKindOf<ComEventTypeEnum::RotateAdCallBack> { using type = EventCallBack<bool>; };
template <> struct ComEventKindOf<ComEventTypeEnum::WaitThreeSecondShowHandGuard> {
  using type = EventCallBack<bool>;
};
template <> struct ComEventKindOf<ComEventTypeEnum::GuideNewGunUnlock> { using type = EventCallBack<int>; };
template <> struct ComEventKindOf<ComEventTypeEnum::GuideOpenPanel> { using type = EventCallBack<ComPanelType>; };
template <> struct ComEventKindOf<ComEventTypeEnum::CoinShake> { using type = EventCallBack<bool>; };

}  // namespace game
