#include "core/com_event_type.h"

namespace game {

std::string ToString(ComEventTypeEnum eventType) {
  const auto value = static_cast<std::int32_t>(eventType);
  if (value < 0 || value >= kComEventTypeCount) return std::to_string(value);
  return std::string(kComEventTypeNames[static_cast<std::size_t>(value)]);
}

}  // namespace game
