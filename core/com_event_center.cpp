/*
 * Manages the event table of the current GameContext. Adding creates an entry on first use.
 * Removal has two steps: OnListenerRemoving checks and returns the entry, then OnListenerRemoved
 * erases it if its count is 0, so the count must be lowered between them. Removing an unknown
 * listener throws, while broadcasting an event without an entry just yields null.
 */
#include "core/com_event_center.h"

#include <initializer_list>
#include <string_view>

#include "core/game_context.h"
#include "platform/runtime/failure.h"

namespace game {
namespace {

constexpr std::string_view kRemoveNoEventCode = "移除监听错误：没有事件码{0}";
constexpr std::string_view kRemoveNoListener = "移除监听错误：事件{0}没有对应的委托";

// Replaces {0}, {1}, ... in `pattern` with the given texts.
std::string Fill(std::string_view pattern, std::initializer_list<std::string> values) {
  std::string text(pattern);
  std::size_t index = 0;
  for (const std::string& value : values) {
    const std::string placeholder = "{" + std::to_string(index++) + "}";
    // The search resumes after the inserted text, so a value that itself contains "{0}" is not
    // replaced again, which would loop forever.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
      text.replace(at, placeholder.size(), value);
    }
  }
  return text;
}

[[noreturn]] void Fail(std::string message) { throw platform::ProgrammingError(message); }

}  // namespace

ComEventCenter::EventTable& ComEventCenter::Table() { return GameContext::Current().events; }

ComEventCenter::Entry& ComEventCenter::OnListenerAdding(ComEventTypeEnum eventType) {
  // An existing entry is returned untouched, keeping its listeners.
  return Table().try_emplace(eventType).first->second;
}

ComEventCenter::Entry& ComEventCenter::OnListenerRemoving(ComEventTypeEnum eventType) {
  const auto found = Table().find(eventType);
  // Fail does not return, so the end iterator is never dereferenced below.
  if (found == Table().end()) Fail(Fill(kRemoveNoEventCode, {ToString(eventType)}));
  Entry& entry = found->second;
  if (entry.count == 0) Fail(Fill(kRemoveNoListener, {ToString(eventType)}));
  return entry;
}

void ComEventCenter::OnListenerRemoved(ComEventTypeEnum eventType) {
  const auto found = Table().find(eventType);
  if (found != Table().end() && found->second.count == 0) Table().erase(found);
}

const ComEventCenter::Entry* ComEventCenter::FindForBroadcast(ComEventTypeEnum eventType) {
  const auto found = Table().find(eventType);
  // Points into the table, so it must not be used after the entry is erased.
  return found == Table().end() ? nullptr : &found->second;
}

}  // namespace game
