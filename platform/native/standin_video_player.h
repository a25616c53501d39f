#pragma once
// The ad stand-in's placeholder video: a cover over the whole window with a
// countdown, a skip button from kSkipAfterSeconds on and a close button once
// the countdown has ended. It runs on unscaled time, because the game clock
// stands still while an advert shows.
//
// Node tree made by Open, a top-level object kept across screen changes and
// kept drawn over every other one:
//   StandinVideo    VideoCover (takes every touch), StandinVideoPlayer
//     Countdown     whole seconds left, written to its text component if it has one
//     btn_Skip      Button (with a plain Graphic to hit)
//     btn_Close     Button (with a plain Graphic to hit)

#include <functional>

#include "platform/runtime/component.h"
#include "platform/ui/image.h"

namespace platform {

// The picture area of the placeholder: fills the window and blocks the
// touches meant for anything under it.
class VideoCover final : public Image {};

class StandinVideoPlayer final : public Component {
 public:
  static constexpr double kSkipAfterSeconds = 2;

  struct Callbacks {
    std::function<void()> finished;  // the countdown reached 0
    std::function<void()> skipped;   // skip pressed; closed follows at once
    std::function<void()> closed;    // the placeholder is going away
  };

  // Builds the placeholder and puts it over the window; the countdown starts now.
  static StandinVideoPlayer* Open(double video_seconds, Callbacks callbacks);

  StandinVideoPlayer(double video_seconds, Callbacks callbacks);

  // What is on screen, as of the latest frame.
  double SecondsLeft() const;
  int CountdownSeconds() const;  // rounded up, as the countdown shows it
  bool SkipVisible() const;
  bool CloseVisible() const;
  bool Finished() const { return finished_; }
  bool Closed() const { return closed_; }

  // The buttons' actions; each does nothing while its button is hidden.
  void Skip();
  void Close();
  // Ends the countdown at once (tests and scripted runs).
  void FinishNow();

  void Awake() override;
  void Update() override;

 private:
  void Refresh();
  void Finish();
  void CloseNow();
  void ShowState();

  double video_seconds_;
  Callbacks callbacks_;
  double started_at_ = 0;
  double elapsed_ = 0;
  bool finished_ = false;
  bool closed_ = false;
};

}  // namespace platform
