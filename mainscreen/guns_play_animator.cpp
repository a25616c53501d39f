/*
 * Plays a model's animation, sound and particle effect when its button is clicked. The first
 * enable runs SetUp, which gathers the components and hooks Play to the button; OnDestroy unhooks
 * it. Play raises the animator's flag and ResetNextFrame lowers it again.
 */
#include "mainscreen/guns_play_animator.h"

#include "core/save_data_com.h"
#include "platform/ui/material_properties.h"

namespace game {

void GunsPlayAnimator::OnEnable() {
  // Running SetUp on each enable would add another click listener, so one click would call Play
  // several times.
  if (!isInit) SetUp();
}

void GunsPlayAnimator::SetUp() {
  isInit = true;
  platform::Node* model = GetNode();
  for (platform::Graphic* graphic : model->GetComponentsInChildren<platform::Graphic>(true)) {
    allRenderer.emplace_back(graphic);
    for (platform::MaterialProperties* material : graphic->GetNode()->GetComponents<platform::MaterialProperties>()) {
      if (material->HasColor(platform::material_property::kColor)) {
        // Keyed by material name: materials with the same name share one entry, and the last one
        // read wins.
        allColors[material->Name()] = material->GetColor(platform::material_property::kColor);
      }
    }
  }
  selfAnimator = GetComponent<platform::Animator>();
  selfAudio = GetComponent<platform::AudioSource>();
  if (platform::Node* parent = model->Parent()) {
    // The search covers the parent's children in order, this node included, and stops at the first
    // button.
    for (const auto& child : parent->Children()) {
      if (platform::Button* button = child->GetComponentInChildren<platform::Button>(true)) {
        iconBtn = button;
        break;
      }
    }
  }
  if (platform::Button* button = iconBtn.Get()) {
    const platform::Ref<GunsPlayAnimator> self(this);
    clickListener_ = button->onClick.AddListener([self] {
      if (GunsPlayAnimator* animator = self.Get()) animator->Play();
    });
  }
  if (platform::Node* effect = particles.Get()) effect->SetActive(false);
}

void GunsPlayAnimator::OnDestroy() {
  if (platform::Button* button = iconBtn.Get(); button && clickListener_ != 0) {
    button->onClick.RemoveListener(clickListener_);
  }
}

void GunsPlayAnimator::Play() {
  if (!canClick) return;
  if (platform::AudioSource* audio = selfAudio.Get(); audio && !SaveDataCom::Instance().MuteEffect) audio->Play();
  if (platform::Animator* animator = selfAnimator.Get()) animator->SetBool("play", true);
  if (platform::Node* effect = particles.Get()) {
    // Switching off first restarts the effect when an earlier click left it active.
    effect->SetActive(false);
    effect->SetActive(true);
  }
  StartSequence("ResetPlay", ResetNextFrame());
}

platform::Sequence GunsPlayAnimator::ResetNextFrame() {
  // The flag stays up until the next frame so that the animator can notice it.
  co_await platform::NextFrame();
  if (platform::Animator* animator = selfAnimator.Get()) {
    animator->SetBool("play", false);
    animator->SetFloat("NormalizedTime", 0);
  }
}

}  // namespace game
