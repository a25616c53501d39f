/*
 * Runs a three-step overlay whose progress lives in SaveDataCom rather than in the object.
 * Enabling the node reads CombineGuideStep and shows the matching step. GuideSetp2 and Step3 store
 * their own step number before showing it, so a later enable resumes there. The event listeners
 * live only from OnEnable to OnDisable, so the guide hears the merge events only while its node is
 * enabled. Finish sets the CombineGuide flag, which outranks the stored step from then on.
 */
#include "panels/combine_guide.h"

#include "core/audio_type.h"
#include "core/com_audio.h"
#include "core/save_data_com.h"
#include "panels/guide_mask.h"
#include "platform/runtime/node.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_geometry.h"
#include "platform/ui/ui_event_listener.h"

namespace game {
namespace {

// The finger tweens loop without end (-1), so they have to be killed by hand before a new one
// starts or the guide is hidden.
void StopTweens(const platform::Ref<platform::Node>& node) {
  if (platform::Node* each = node.Get()) platform::Tween::KillTweensOf(each);
}

}  // namespace

void CombineGuide::Awake() {
  if (platform::Node* button = Btn_Setp3.Get()) {
    platform::UIEventListener::Get(button)->OnClick = [this](platform::Node*) { Finish(); };
  }
}

void CombineGuide::OnEnable() {
  SaveDataCom& save = SaveDataCom::Instance();
  if (save.CombineGuide) {
    GetNode()->SetActive(false);
    return;
  }
  switch (save.CombineGuideStep) {
    case 0: Step1(); break;
    case 1: GuideSetp2(); break;
    case 2: Step3(); break;
    // A stored step outside 0 to 2 counts as a finished guide; it returns before subscribing.
    default:
      save.CombineGuide = true;
      GetNode()->SetActive(false);
      return;
  }
  subscriptions_.Add<ComEventTypeEnum::CombineGuide2End>(this, &CombineGuide::Step2End);
  subscriptions_.Add<ComEventTypeEnum::CombineGuide3>(this, &CombineGuide::OnCombineGuide3);
}

void CombineGuide::OnDisable() {
  subscriptions_.Clear();
  StopFingers();
}

void CombineGuide::ShowOnly(platform::Node* step) {
  // With a null `step` all three are hidden, because the inner test has already ruled out a null
  // `node`.
  for (const auto* each : {&Setp1, &Setp2, &Setp3}) {
    if (platform::Node* node = each->Get()) node->SetActive(node == step);
  }
}

void CombineGuide::StopFingers() {
  StopTweens(Finger1);
  StopTweens(Finger2);
}

void CombineGuide::Step1() {
  ShowOnly(Setp1.Get());
  StopTweens(Finger1);
  if (platform::Node* finger = Finger1.Get()) {
    platform::Tween::Scale(finger, 1.1f, 0.5f).SetLoops(-1, platform::LoopType::Restart);
  }
}

void CombineGuide::GuideSetp2() {
  // This stored 1 is what OnCombineGuide3 checks for; without it the event after the merge would
  // be ignored.
  SaveDataCom::Instance().CombineGuideStep = 1;
  ShowOnly(Setp2.Get());
  StopFingers();
  if (platform::Node* finger = Finger2.Get()) {
    platform::Tween::LocalMoveX(finger, 150, 1).SetLoops(-1, platform::LoopType::Yoyo);
  }
}

// The saved step stays 1 and the node stays active, so the CombineGuide3 listener is still there
// to bring up Step3.
void CombineGuide::Step2End() {
  ShowOnly(nullptr);
  StopFingers();
}

void CombineGuide::Step3() {
  SaveDataCom::Instance().CombineGuideStep = 2;
  ShowOnly(Setp3.Get());
  StopFingers();
}

void CombineGuide::OnCombineGuide3() {
  // Only a panel left after the guided merge moves on; one closed before the
  // merge (step 0) leaves the guide where it is.
  if (SaveDataCom::Instance().CombineGuide || SaveDataCom::Instance().CombineGuideStep != 1) return;
  Step3();
}

void CombineGuide::Finish() {
  // The game's player lives from the first screen on; without one the press stays silent.
  if (ComAudio* audio = ComAudio::ExistingInstance()) audio->PlaySound(AudioType::Click, 1.0f);
  SaveDataCom::Instance().CombineGuide = true;
  // Switching the node off runs OnDisable, which drops the listeners and stops the fingers.
  GetNode()->SetActive(false);
}

void CombineGuide::PointAt(platform::Node* buyButton, platform::Node* board) {
  auto openOver = [](const platform::Ref<platform::Node>& step, platform::Node* target) {
    platform::Node* node = step.Get();
    if (!node || !target) return;
    // The search includes inactive children, so a step that is hidden now still gets its target. A
    // null target returns earlier and leaves the mask's own.
    if (GuideMask* mask = node->GetComponentInChildren<GuideMask>(true)) mask->TargetItem = target;
  };
  openOver(Setp1, buyButton);
  openOver(Setp2, board);
  if (platform::Node* finger = Finger1.Get(); finger && buyButton) {
    finger->SetWorldPosition(platform::WorldCenterOf(*buyButton));
  }
}

CombineGuide* ShowCombineGuide(platform::Node* parent) {
  if (SaveDataCom::Instance().CombineGuide) return nullptr;
  CombineGuide* guide = parent ? parent->GetComponentInChildren<CombineGuide>(true) : nullptr;
  if (guide) {
    // Off and on again forces OnEnable even when the guide was already active.
    guide->GetNode()->SetActive(false);
    guide->GetNode()->SetActive(true);
  } else {
    guide =
        platform::Instantiate(platform::LoadTemplate(CombineGuide::kTemplate), parent)->GetComponent<CombineGuide>();
  }
  // OnEnable may have switched the guide off again, for example on a stored step of 3.
  if (!guide || !guide->GetNode()->ActiveInHierarchy()) return nullptr;
  guide->GetNode()->SetAsLastSibling();
  return guide;
}

}  // namespace game
