/*
 * Grows and shrinks a panel by tweening the scale of its direct children; entering also sets
 * GameManager's OpenOtherPanel flag and exiting clears it.
 */
#include "core/panel_base.h"

#include "core/game_manager.h"
#include "platform/runtime/log.h"
#include "platform/runtime/node.h"
#include "platform/tween/tween.h"

namespace game {
namespace {

constexpr float kGrowSeconds = 0.2f;

}  // namespace

void PanelBase::OnEnter() {
  ToBig();
  GameManager::Instance()->OpenOtherPanel = true;
}

void PanelBase::OnPause() {}

void PanelBase::OnResume() {}

void PanelBase::OnExit() {
  ToSmall();
  GameManager::Instance()->OpenOtherPanel = false;
}

void PanelBase::ToBig() {
  platform::Node* self = GetNode();
  // An earlier exit left the panel itself at scale 0, which would hide the children however far
  // they grow.
  self->rect.localScale = {1, 1};
  for (const auto& child : self->Children()) {
    // A shrink still running from a quick close would work against the growth, so it is stopped
    // first.
    platform::Tween::KillTweensOf(child.get());
    child->rect.localScale = {0, 0};
    platform::Tween::Scale(child.get(), 1.0f, kGrowSeconds).SetEase(platform::Ease::OutBack);
  }
}

void PanelBase::ToSmall() {
  platform::Node* self = GetNode();
  platform::Log::Error("关闭的弹窗为::" + self->name);
  // The completion runs after the tween, when the panel may be gone, so it reaches the node
  // through a Ref.
  const platform::Ref<platform::Node> panel(self);
  for (const auto& child : self->Children()) {
    platform::Tween::KillTweensOf(child.get());
    platform::Tween::Scale(child.get(), 0.0f, kGrowSeconds).SetEase(platform::Ease::InBack).OnComplete([panel] {
      if (platform::Node* node = panel.Get()) node->rect.localScale = {0, 0};
    });
  }
}

}  // namespace game
