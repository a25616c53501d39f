/*
 * Shows messages by copying a hidden tip template or by filling the single offer card. Awake makes
 * sure both exist, and Item and TipsAd look them up on first use and keep the reference.
 * TipsString gives its copy to the timed animation, while TipsStay leaves its copy in place until
 * a tap.
 */
#include "panels/tips_manager.h"

#include "core/panel_manager.h"
#include "panels/tips_hooks.h"
#include "platform/res/template.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/log.h"
#include "platform/runtime/node.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game {
namespace {

void BuildHidden(std::string_view path, platform::Node* parent) {
  platform::Node* built = platform::Instantiate(platform::LoadTemplate(path), parent);
  built->SetActive(false);
}

}  // namespace

void TipsManager::Awake() {
  platform::Node* self = GetNode();
  // The true argument includes inactive children; without it a hidden template would be missed and
  // a second one built.
  if (!self->GetComponentInChildren<TipsItem>(true)) BuildHidden(kItemTemplate, self);
  if (!self->GetComponentInChildren<game::TipsAd>(true)) BuildHidden(kCardTemplate, self);
}

void TipsManager::Start() { Item(); }

void TipsManager::TipsString(TipsType type, platform::Color /*color*/) {
  TipsHooks::Current().playErrorSound();
  TipsItem* source = Item();
  if (!source) throw platform::ProgrammingError("TipsManager: no TipsItem among its children");
  // The template itself stays hidden and unchanged; MoveAnimator activates the copy and later
  // destroys it.
  platform::Node* copy = platform::Instantiate(*source->GetNode(), GetNode());
  copy->GetComponent<TipsItem>()->MoveAnimator(GetTipsString(type));
}

void TipsManager::TipsAd(TipsType type) {
  // The type needs its namespace here because the method of the same name hides it inside the
  // class.
  if (!item_ad) item_ad = GetNode()->GetComponentInChildren<game::TipsAd>(true);
  game::TipsAd* card = item_ad.Get();
  if (!card) {
    platform::Log::Info("ItemAd未找到");
    return;
  }
  // The card is filled before it is activated, so it does not appear with the content of an
  // earlier tip.
  card->InitTip(type);
  card->GetNode()->SetActive(true);
}

platform::Node* TipsManager::TipsStay(std::string_view key) {
  TipsItem* source = Item();
  if (!source) throw platform::ProgrammingError("TipsManager: no TipsItem among its children");
  platform::Node* tip = platform::Instantiate(*source->GetNode(), GetNode());
  tip->name = "StayingTip";
  if (platform::Text* text = tip->GetComponent<TipsItem>()->tipsText.Get()) {
    text->SetText(PanelManager::Instance()->GetStrLanguage(key));
    text->raycast_target = true;  // the tap that dismisses it lands on its text
  }
  // MoveAnimator is not called for this copy, so position, full scale and activation are set by
  // hand.
  tip->rect.anchoredPosition = {0, 0};
  tip->rect.localScale = {1, 1};
  tip->SetActive(true);
  // The listener holds a Ref, so a tap after the node is gone does nothing.
  const platform::Ref<platform::Node> self(tip);
  tip->AddComponent<platform::Button>()->onClick.AddListener([self] {
    if (platform::Node* node = self.Get()) platform::Destroy(node);
  });
  return tip;
}

TipsItem* TipsManager::Item() {
  // The first one found is the template; copies come after it.
  if (!item) item = GetNode()->GetComponentInChildren<TipsItem>(true);
  return item.Get();
}

}  // namespace game
