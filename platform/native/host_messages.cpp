/*
 * Keeps one receiver per name and passes host messages to it through the main queue. Send only
 * posts; Deliver runs from the queue and looks the name up then, so a receiver set or removed
 * after Send still decides where the text goes.
 */
#include "platform/native/host_messages.h"

#include <utility>

#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

namespace platform {

HostMessages& HostMessages::Current() { return Runtime::Current().Service<HostMessages>(); }

HostMessages::ReceiverId HostMessages::SetReceiver(std::string name, Receiver receiver) {
  receivers_[std::move(name)] = Entry{++last_id_, std::move(receiver)};
  return last_id_;
}

// The id keeps a late removal from erasing a successor: with ids 1 and 2 registered in turn for
// one name, removing with id 1 changes nothing.
void HostMessages::RemoveReceiver(const std::string& name, ReceiverId id) {
  auto found = receivers_.find(name);
  if (found != receivers_.end() && found->second.id == id) receivers_.erase(found);
}

bool HostMessages::HasReceiver(const std::string& name) const { return receivers_.contains(name); }

void HostMessages::Send(std::string name, std::string text) {
  // The messages object lives as long as the runtime whose queue runs this.
  Runtime::Current().MainQueue().Post("host message " + name,
                                      [this, name, text = std::move(text)] { Deliver(name, text); });
}

void HostMessages::Deliver(const std::string& name, const std::string& text) {
  auto found = receivers_.find(name);
  if (found == receivers_.end()) {
    Log::Warning("host message " + name + " has no receiver");
    return;
  }
  // A copy: the receiver may replace or remove itself.
  const Receiver receive = found->second.receive;
  receive(text);
}

}  // namespace platform
