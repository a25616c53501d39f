#pragma once
// Calls the host application layer makes into the game by name, with one
// text argument, the way a phone's activity reaches the engine. The game
// registers a receiver per name; a message sent from the host side arrives
// on the main loop in the next frame, like every other notification.
//
// The host layer calls the clock switch while an advert covers the game:
// "True" when the advert appears, "False" when it goes.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

inline constexpr std::string_view kClockSwitchMessage = "ClockSwitch";

class HostMessages {
 public:
  using Receiver = std::function<void(const std::string& text)>;
  using ReceiverId = uint64_t;

  // The current runtime's messages, made on first use.
  static HostMessages& Current();

  // The receiver of `name` from now on, replacing any before it.
  ReceiverId SetReceiver(std::string name, Receiver receiver);
  // Removes the receiver of `name` if it is still the one `id` registered.
  void RemoveReceiver(const std::string& name, ReceiverId id);
  bool HasReceiver(const std::string& name) const;

  // Host side, main thread: delivers `text` to the receiver of `name` on the
  // main loop. A message nobody receives by then is dropped with a warning.
  void Send(std::string name, std::string text);

 private:
  struct Entry {
    ReceiverId id;
    Receiver receive;
  };
  void Deliver(const std::string& name, const std::string& text);

  std::unordered_map<std::string, Entry> receivers_;
  ReceiverId last_id_ = 0;
};

}  // namespace platform
