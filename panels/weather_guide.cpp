/*
 * Shows one of two hints, each with a finger moved by an endless tween. OnEnable picks the hint
 * from the step in the save, so a reopened guide resumes where it was, and pressing Btn_Setp1
 * moves it on to the second hint. The tweens are killed when the hints change and when the guide
 * is disabled.
 */
#include "panels/weather_guide.h"

#include "core/audio_type.h"
#include "core/com_audio.h"
#include "core/save_data_com.h"
#include "platform/runtime/node.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_event_listener.h"

namespace game {
namespace {

void SetShown(const platform::Ref<platform::Node>& node, bool shown) {
  if (platform::Node* each = node.Get()) each->SetActive(shown);
}

void StopTweens(const platform::Ref<platform::Node>& node) {
  if (platform::Node* each = node.Get()) platform::Tween::KillTweensOf(each);
}

}  // namespace

void WeatherGuide::Awake() {
  if (platform::Node* button = Btn_Setp1.Get()) {
    platform::UIEventListener::Get(button)->OnClick = [this](platform::Node*) { NextHint(); };
  }
}

void WeatherGuide::OnEnable() {
  SaveDataCom& save = SaveDataCom::Instance();
  if (save.WeatherGuide) {
    GetNode()->SetActive(false);
    return;
  }
  switch (save.WeatherGuideStep) {
    case 0: ShowFirstHint(); break;
    case 1: ShowSecondHint(); break;
    // Any step other than 0 or 1 counts as finished. Setting the flag makes later calls leave at
    // the check above.
    default:
      save.WeatherGuide = true;
      GetNode()->SetActive(false);
      break;
  }
}

void WeatherGuide::OnDisable() { StopFingers(); }

// Both tweens loop without end, so they run until they are killed here.
void WeatherGuide::StopFingers() {
  StopTweens(Finger1);
  StopTweens(Finger2);
}

void WeatherGuide::ShowFirstHint() {
  SetShown(Setp1, true);
  SetShown(Setp2, false);
  // Kills an earlier tween on this finger first, or two would move it at once.
  StopTweens(Finger1);
  if (platform::Node* finger = Finger1.Get()) {
    // Restart begins each 2 second pass from the start position, while the second hint's Yoyo runs
    // back and forth.
    platform::Tween::LocalMoveY(finger, 200, 2).SetLoops(-1, platform::LoopType::Restart);
  }
}

void WeatherGuide::ShowSecondHint() {
  SetShown(Setp1, false);
  SetShown(Setp2, true);
  StopFingers();
  if (platform::Node* finger = Finger2.Get()) {
    platform::Tween::LocalMoveY(finger, 750, 0.8f).SetLoops(-1, platform::LoopType::Yoyo);
  }
}

void WeatherGuide::NextHint() {
  // The game's player lives from the first screen on; without one the press stays silent.
  if (ComAudio* audio = ComAudio::ExistingInstance()) audio->PlaySound(AudioType::Click, 1.0f);
  // From now on OnEnable goes straight to the second hint.
  SaveDataCom::Instance().WeatherGuideStep = 1;
  ShowSecondHint();
}

}  // namespace game
