#pragma once
// Shared routines for panels: filling a list from its first child, counting-
// up texts, button pulses, a delayed pop-in, and waiting for a rewarded video.
// Text routines take the node of the text (anything with a text target).

#include <any>
#include <functional>

#include "platform/runtime/node.h"
#include "platform/runtime/sequence.h"

namespace game {

inline constexpr int kWaitForVideoSeconds = 10;

class Help {
 public:
  // Called by FillGrid for every element it shows: the element, the count
  // asked for, the element's running index, whether it was just made, and
  // the caller's data.
  using OnInitCompleted =
      std::function<void(platform::Node* go, int totalCount, int index, bool isNew, const std::any& data)>;

  // Shows exactly `count` children of `parent` and initialises each: the
  // first `count` existing children, then copies of the first child (made
  // only when `useForInit` is set); the others are hidden. A parent without
  // children is left alone: its first child is the template.
  static void FillGrid(platform::Node* parent, int count, const OnInitCompleted& useForInit, const std::any& data);

  // Counts from 0 up to `exit` in 0.5 s; the text reads "<Start> + <count>".
  static void TextRollShow(platform::Node* text, int Start, int exit);
  // After `delay` s counts from 0 up to `final` in `time` s; the text reads
  // the count, and `final` at the end (`start` is not used).
  static void TextRollShow(platform::Node* text, int start, int final, float time, float delay);

  // Shows `btn` and hides `grayBtn` when `isActi`, the reverse otherwise.
  static void SetBtnState(bool isActi, platform::Node* btn, platform::Node* grayBtn);
  // Scale 1, then to 1.1 in 0.1 s and back.
  static void ButtonShake(platform::Node* tr);
  // Hides `go`; 2 s later, if it still exists, it grows in from nothing in
  // 0.4 s and pulses twice.
  static void DelayShowObj(platform::Node* go);

  // Shows the no-advert tip, then checks once a second whether the ad player
  // has a rewarded video; calls `callBack` when it has, or after 10 s.
  // Start it on the waiting component: StartSequence(Help::WaitToShowVideo(...)).
  static platform::Sequence WaitToShowVideo(std::function<void()> callBack);
};

}  // namespace game
