#include "ads/reward_id_table.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

using Event = ComEventTypeEnum;
using Report = IAdReporting;

const std::array kRows = {
    RewardIdRow{1, Event::SignInAdCallBack, false, &Report::Combo_WatchAdForQiandao},
    RewardIdRow{2, Event::RotateAdCallBack, true, &Report::Combo_WatchAdForZhuanPan},
    RewardIdRow{3, Event::SpeedAdCallBack, false, &Report::Combo_PointDobleAD},
    RewardIdRow{4, Event::VideoStoreSend, false, &Report::Combo_WatchAdForStore},
    RewardIdRow{5, Event::OffLineCallBack, false, &Report::Combo_WatchAdForOffline},
    RewardIdRow{6, Event::FreeUpdateAdCallBack, false, &Report::Combo_WatchAdForFreeUpdate},
    RewardIdRow{7, Event::PlayerLevelUpAdDouble, false, &Report::Combo_WatchAdForLevelUp},
    RewardIdRow{8, Event::UnlockPanelAdCallBack, false, &Report::Combo_WatchAdForUnlockPanel},
    RewardIdRow{9, Event::AirDropAdGet, false, &Report::Combo_WatchAdForKongtou},
    RewardIdRow{14, Event::WatchADToGetLimitGift, false, &Report::Combo_GetLimitGiftAD},
    RewardIdRow{15, Event::WatchADToGetDiamond, false, &Report::Combo_GetLimitGiftAD},
    RewardIdRow{16, Event::WatchADToGetDoubleCoin, false, &Report::Combo_GetDoubleCoinAD},
    RewardIdRow{17, Event::WatchADToGetBigBoxGun, false, &Report::Combo_GetBigBoxGunAD},
    RewardIdRow{18, Event::WatchAdToGetGole, false, &Report::TipsGetGold},
    RewardIdRow{19, Event::WatchADToGetDiamond_Tips, false, &Report::TipsGetDiamond},
    RewardIdRow{22, Event::DailyAdGift, false, nullptr},
    RewardIdRow{23, Event::GetCashCallback, false, nullptr},
    RewardIdRow{24, Event::BubbleADCallBack, false, nullptr},
};

}  // namespace

const RewardIdRow* FindRewardIdRow(int rvID) {
  auto found = std::find_if(kRows.begin(), kRows.end(), [rvID](const RewardIdRow& row) { return row.rvID == rvID; });
  return found == kRows.end() ? nullptr : &*found;
}

}  // namespace game
