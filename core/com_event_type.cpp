/*
 * Names an event from the table built by the same list macro as the enumeration.
 */
#include "core/com_event_type.h"

namespace game {

std::string ToString(ComEventTypeEnum eventType) {
  return platform::EnumNameOrNumber(kComEventTypeNames, static_cast<std::int32_t>(eventType));
}

}  // namespace game
