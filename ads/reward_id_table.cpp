/*
 * Maps a reward id to the event to broadcast and the reporting call to make. Templates build each
 * row from its event, so the row's broadcast function fits that event's argument list, and the
 * lookup searches the fixed table by id.
 */
#include "ads/reward_id_table.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "core/com_event_center.h"

namespace game {
namespace {

using Event = ComEventTypeEnum;
using Report = IAdReporting;

// The reward events carry nothing, but the wheel's, which is told the spin is paid by video.
template <Event E>
void BroadcastReward() {
  // The event's callback type picks the branch at compile time. The other branch is not
  // instantiated, so it need not compile for this event.
  if constexpr (std::is_same_v<ComEventKind<E>, EventCallBack<bool>>) {
    ComEventCenter::Broadcast<E>(true);
  } else {
    ComEventCenter::Broadcast<E>();
  }
}

// With the event as a template argument, the stored event and the broadcast function come from one
// value and cannot disagree.
template <Event E>
constexpr RewardIdRow Row(int rvID, void (IAdReporting::*report)()) {
  return RewardIdRow{rvID, E, &BroadcastReward<E>, report};
}

// Ids may have gaps: 10 to 13, 20 and 21 have no row. Ids 14 and 15 share a reporting call but
// broadcast different events. Keep ids unique, since the search stops at the first match.
const std::array kRows = {
    Row<Event::SignInAdCallBack>(1, &Report::Combo_WatchAdForQiandao),
    Row<Event::RotateAdCallBack>(2, &Report::Combo_WatchAdForZhuanPan),
    Row<Event::SpeedAdCallBack>(3, &Report::Combo_PointDobleAD),
    Row<Event::VideoStoreSend>(4, &Report::Combo_WatchAdForStore),
    Row<Event::OffLineCallBack>(5, &Report::Combo_WatchAdForOffline),
    Row<Event::FreeUpdateAdCallBack>(6, &Report::Combo_WatchAdForFreeUpdate),
    Row<Event::PlayerLevelUpAdDouble>(7, &Report::Combo_WatchAdForLevelUp),
    Row<Event::UnlockPanelAdCallBack>(8, &Report::Combo_WatchAdForUnlockPanel),
    Row<Event::AirDropAdGet>(9, &Report::Combo_WatchAdForKongtou),
    Row<Event::WatchADToGetLimitGift>(14, &Report::Combo_GetLimitGiftAD),
    Row<Event::WatchADToGetDiamond>(15, &Report::Combo_GetLimitGiftAD),
    Row<Event::WatchADToGetDoubleCoin>(16, &Report::Combo_GetDoubleCoinAD),
    Row<Event::WatchADToGetBigBoxGun>(17, &Report::Combo_GetBigBoxGunAD),
    Row<Event::WatchAdToGetGole>(18, &Report::TipsGetGold),
    Row<Event::WatchADToGetDiamond_Tips>(19, &Report::TipsGetDiamond),
    Row<Event::DailyAdGift>(22, nullptr),
    Row<Event::GetCashCallback>(23, nullptr),
    Row<Event::BubbleADCallBack>(24, nullptr),
};

}  // namespace

const RewardIdRow* FindRewardIdRow(int rvID) {
  auto found = std::find_if(kRows.begin(), kRows.end(), [rvID](const RewardIdRow& row) { return row.rvID == rvID; });
  // The pointer leads into the static table, so the caller must not free it.
  return found == kRows.end() ? nullptr : &*found;
}

}  // namespace game
