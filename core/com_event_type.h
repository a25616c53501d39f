#pragma once
// The events of the bus, the arguments each one carries and their names.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/event_call_back.h"
#include "platform/runtime/enum_list.h"

namespace game {

// Game types carried by events; their own headers define them.
struct PlantSaveData;                    // the saved record of one unit, passed by value
class DroppableSpace;                    // one board slot, passed as a pointer to the slot component
enum class ComPanelType : std::int32_t;  // a popup panel kind

template <>
struct EventArgName<PlantSaveData> {
  static constexpr std::string_view value = "PlantSaveData";
};
template <>
struct EventArgName<DroppableSpace> {
  static constexpr std::string_view value = "DroppableSpace";
};
template <>
struct EventArgName<ComPanelType> {
  static constexpr std::string_view value = "ComPanelType";
};

// Arguments are given after each member; the rest carry none.
#define TARNVALE_COM_EVENT_TYPES(X)                                      \
  X(AddSpace, 0)                                                         \
  X(UnlockPanelAdCallBack, 1)                                            \
  X(FreshDiamond, 2)                                                     \
  X(FreshCoins, 3)                                                       \
  X(FreshExp, 4) /* float value (bar fill 0..1), bool levelUp */         \
  X(FreshIncome, 5)                                                      \
  X(FreshSpeed, 6)                                                       \
  X(FreshSpeedTime, 7)                                                   \
  X(FreshBuyGun, 8)                                                      \
  X(PlayerLevelUpAdDouble, 9)                                            \
  X(AirDropAdGet, 10)                                                    \
  X(AddItemNeedObj, 11) /* PlantSaveData plant, DroppableSpace* space */ \
  X(AddItem, 12)        /* int index, int box */                         \
  X(AddItemWithBox, 13) /* int id, DroppableSpace* space, int box */     \
  X(VideoStoreSend, 14)                                                  \
  X(ChangeBuyButtonSprite, 15) /* bool Big */                            \
  X(OffLineCallBack, 16)                                                 \
  X(addRewardParPanel, 17) /* int diamond, double coin */                \
  X(setRedPoint, 18)                                                     \
  X(SpeedAdCallBack, 19)                                                 \
  X(SignInAdCallBack, 20)                                                \
  X(RotateAdCallBack, 21) /* bool IsAd */                                \
  X(FreeUpdateAdCallBack, 22)                                            \
  X(WatchADToGetLimitGift, 23)                                           \
  X(WatchAdToGetGole, 24)                                                \
  X(WatchADToGetDiamond, 25)                                             \
  X(WatchADToGetDiamond_Tips, 26)                                        \
  X(WatchADToGetDoubleCoin, 27)                                          \
  X(WatchADToGetBigBoxGun, 28)                                           \
  X(DailyAdGift, 29)                                                     \
  X(StartPlay, 30)                                                       \
  X(WaitThreeSecondShowHandGuard, 31) /* bool open */                    \
  X(GuideNewGunUnlock, 32)            /* int level */                    \
  X(BuyStorePopItem, 33)                                                 \
  X(GuideOpenPanel, 34) /* ComPanelType panelType */                     \
  X(OpenRotatePanelGuide, 35)                                            \
  X(CoinShake, 36) /* bool isShake */                                    \
  X(AddRmb, 37)                                                          \
  X(GetCashCallback, 38)                                                 \
  X(FreshVIP, 39)                                                        \
  X(BubbleADCallBack, 40)                                                \
  X(CombineGuide2End, 41)                                                \
  X(CombineGuide3, 42)

enum class ComEventTypeEnum : std::int32_t { TARNVALE_COM_EVENT_TYPES(PLATFORM_ENUM_MEMBER) };

inline constexpr std::array kComEventTypeNames = {TARNVALE_COM_EVENT_TYPES(PLATFORM_ENUM_NAME)};
inline constexpr int kComEventTypeCount = static_cast<int>(kComEventTypeNames.size());
static_assert(platform::RunsFromZero({TARNVALE_COM_EVENT_TYPES(PLATFORM_ENUM_VALUE)}));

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

template <>
struct ComEventKindOf<ComEventTypeEnum::FreshExp> {
  using type = EventCallBack<float, bool>;
};
template <>
struct ComEventKindOf<ComEventTypeEnum::AddItemNeedObj> {
  using type = EventCallBack<PlantSaveData, DroppableSpace*>;
};
template <>
struct ComEventKindOf<ComEventTypeEnum::AddItem> {
  using type = EventCallBack<int, int>;
};
template <>
struct ComEventKindOf<ComEventTypeEnum::AddItemWithBox> {
  using type = EventCallBack<int, DroppableSpace*, int>;
};
template <>
struct ComEventKindOf<ComEventTypeEnum::ChangeBuyButtonSprite> {
  using type = EventCallBack<bool>;
};
template <>
struct ComEventKindOf<ComEventTypeEnum::addRewardParPanel> {
  using type = EventCallBack<int, double>;
};
template <>
struct ComEventKindOf<ComEventTypeEnum::RotateAdCallBack> {
  using type = EventCallBack<bool>;
};
template <>
struct ComEventKindOf<ComEventTypeEnum::WaitThreeSecondShowHandGuard> {
  using type = EventCallBack<bool>;
};
template <>
struct ComEventKindOf<ComEventTypeEnum::GuideNewGunUnlock> {
  using type = EventCallBack<int>;
};
template <>
struct ComEventKindOf<ComEventTypeEnum::GuideOpenPanel> {
  using type = EventCallBack<ComPanelType>;
};
template <>
struct ComEventKindOf<ComEventTypeEnum::CoinShake> {
  using type = EventCallBack<bool>;
};

}  // namespace game
