#include "mainscreen/hud_registration.h"

#include "core/panel_templates.h"
#include "mainscreen/gold_fly.h"
#include "mainscreen/guns_liu_guang.h"
#include "mainscreen/guns_play_animator.h"
#include "mainscreen/money_fly.h"
#include "mainscreen/speed_btn_animation.h"
#include "mainscreen/spinners.h"
#include "mainscreen/twinkle_controller.h"
#include "panels/reward_panel.h"
#include "platform/res/component_registry.h"
#include "platform/res/template.h"

namespace game {

namespace {
constexpr const char* kRewardPanelTemplate = "ComResources/2DPrefabs/RewardPanel";
}

void RegisterHudComponents(platform::ComponentRegistry& registry) {
  registry.Register<MoneyFly>("MoneyFly").Field("Items", &MoneyFly::Items).Field("TargetTF", &MoneyFly::TargetTF);
  registry.Register<MoneyFlyManager>("MoneyFlyManager").Field("Fly", &MoneyFlyManager::Fly);
  registry.Register<GoldFly>("GoldFly").Field("Template", &GoldFly::Template);
  registry.Register<SpeedBtnAnimation>("SpeedBtnAnimation")
      .Field("zhizhenRect", &SpeedBtnAnimation::zhizhenRect)
      .Field("buffParticle", &SpeedBtnAnimation::buffParticle)
      .Field("selfRect", &SpeedBtnAnimation::selfRect);
  registry.Register<TwinkleController>("TwinkleController").Field("twinkleSpeed", &TwinkleController::twinkleSpeed);
  registry.Register<GunsPlayAnimator>("GunsPlayAnimator")
      .Field("canClick", &GunsPlayAnimator::canClick)
      .Field("particles", &GunsPlayAnimator::particles);
  registry.Register<GunsLiuGuang>("GunsLiuGuang")
      .Field("width", &GunsLiuGuang::width)
      .Field("intervalTime", &GunsLiuGuang::intervalTime)
      .Field("offestX", &GunsLiuGuang::offestX)
      .Field("loopOnecTime", &GunsLiuGuang::loopOnecTime);
  registry.Register<Rotate>("Rotate").Field("rotAsix", &Rotate::rotAsix);
  registry.Register<RotateBow>("RotateBow").Field("speed", &RotateBow::speed);

  RegisterPanel<RewardPanel>(registry, "RewardPanel")
      .Field("Coins", &RewardPanel::Coins)
      .Field("Diamond", &RewardPanel::Diamond)
      .Field("count_Coin", &RewardPanel::count_Coin)
      .Field("count_Diamond", &RewardPanel::count_Diamond)
      .Field("particle", &RewardPanel::particle)
      .Field("CoinEffect", &RewardPanel::CoinEffect)
      .Field("DiamondEffect", &RewardPanel::DiamondEffect);
}

void RegisterRewardPanelTemplates() { PanelTemplates::Current().Add(platform::LoadTemplate(kRewardPanelTemplate)); }

}  // namespace game
