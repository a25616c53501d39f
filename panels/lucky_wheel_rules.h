#pragma once
// The lucky wheel's arithmetic, apart from its screen: the weighted choice of
// a sector, the landing angles, the test that gives back the video spins and
// the countdown text to that reset.

#include <array>
#include <string>
#include <vector>

#include "core/tables/pool_records.h"
#include "platform/runtime/date_time.h"

namespace game {

inline constexpr int kWheelSectors = 6;
// The roll of the weighted choice runs from 1 to this, inclusive.
inline constexpr int kWheelRollMax = 97;
// Lower bound of each sector's landing angle, in degrees; a sector lands
// anywhere in [bound, bound + kWheelLandingSpan].
inline constexpr std::array<float, kWheelSectors> kWheelMinEuler{-27.6f, 31.6f, 91.6f, 151.6f, 211.6f, 271.6f};
inline constexpr float kWheelLandingSpan = 56;
inline constexpr int kWheelVideoSpins = 3;
inline constexpr int kWheelDiamondPrice = 5;

// The first sector whose running weight reaches `roll`; `previous` when the
// weights never reach it. A weight that is not a whole number fails here.
int ChooseWheelSector(const std::vector<LuckyWheelData>& sectors, int roll, int previous);

// True when the video spins come back: a later calendar day, month or year,
// or an hour of day grown by more than 7 since `last`.
bool HaveOverLimitTime(const platform::DateTime& now, const platform::DateTime& last);

// "07:05:09" for seven hours, five minutes and nine seconds; days are not shown.
std::string WheelCountdownText(platform::TimeSpan left);

}  // namespace game
