#pragma once
// What a paid video's reward id turns into: the event the requesting panel
// listens for, and the reporting call.

#include "ads/ad_reporting.h"
#include "core/com_event_type.h"

namespace game {

struct RewardIdRow {
  int rvID;
  ComEventTypeEnum event;
  void (*broadcast)();             // broadcasts `event` (one taking a bool is sent true)
  void (IAdReporting::*report)();  // null: no reporting call
};

// The row of `rvID`, or null for an id the table does not list.
const RewardIdRow* FindRewardIdRow(int rvID);

}  // namespace game
