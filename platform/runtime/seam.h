#pragma once
// A seam: a function one part of the program calls and another part fills
// in, so the caller need not know the part that answers. The application
// connects the seams at start-up; until then, and after Disconnect, a call
// runs the seam's fallback (a log line, a safe stand-in), which does not
// count as connected.
//
// Every seam alive is listed under its name, so a check can ask which ones
// nobody connected (UnconnectedSeams) without keeping a list of its own. A
// seam is listed from its construction to its destruction: a static seam for
// the whole process, a member seam as long as the object that holds it.
// Main thread only, like everything the seams connect.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class SeamBase {
 public:
  SeamBase(const SeamBase&) = delete;
  SeamBase& operator=(const SeamBase&) = delete;

  const std::string& Name() const { return name_; }
  virtual bool IsConnected() const = 0;

 protected:
  explicit SeamBase(std::string name);
  virtual ~SeamBase();

 private:
  std::string name_;
};

template <class Signature>
class Seam;

template <class R, class... Args>
class Seam<R(Args...)> final : public SeamBase {
 public:
  using Function = std::function<R(Args...)>;

  explicit Seam(std::string name, Function fallback = nullptr)
      : SeamBase(std::move(name)), fallback_(std::move(fallback)) {}

  // Connects the seam; an empty function disconnects it.
  Seam& operator=(Function connected) {
    connected_ = std::move(connected);
    return *this;
  }
  void Disconnect() { connected_ = nullptr; }

  bool IsConnected() const override { return static_cast<bool>(connected_); }
  explicit operator bool() const { return IsConnected(); }

  // The connected function, else the fallback; with neither, nothing is done
  // and a value-initialised result comes back.
  R operator()(Args... args) const {
    if (connected_) return connected_(std::forward<Args>(args)...);
    if (fallback_) return fallback_(std::forward<Args>(args)...);
    return R();
  }

 private:
  Function connected_;
  Function fallback_;
};

// The seams alive now, in the order they were made.
std::vector<const SeamBase*> AllSeams();
// The names of those nobody has connected.
std::vector<std::string> UnconnectedSeams();

}  // namespace platform
