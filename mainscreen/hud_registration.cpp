/*
 * Ties component names to the C++ types behind them and puts the reward popup's template into the
 * current panel list.
 */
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

// The strings are keys written out by hand, so renaming a class leaves its key as it was; the type
// and its key have to be kept paired here.
void RegisterHudComponents(platform::ComponentRegistry& registry) {
  registry.Register<MoneyFly>("MoneyFly");
  registry.Register<MoneyFlyManager>("MoneyFlyManager");
  registry.Register<GoldFly>("GoldFly");
  registry.Register<SpeedBtnAnimation>("SpeedBtnAnimation");
  registry.Register<TwinkleController>("TwinkleController");
  registry.Register<GunsPlayAnimator>("GunsPlayAnimator");
  registry.Register<GunsLiuGuang>("GunsLiuGuang");
  registry.Register<Rotate>("Rotate");
  registry.Register<RotateBow>("RotateBow");

  registry.Register<RewardPanel>("RewardPanel");
}

// The template is loaded at the moment of the call and goes to whichever list is current then, so
// that list has to exist beforehand.
void RegisterRewardPanelTemplates() { PanelTemplates::Current().Add(platform::LoadTemplate(kRewardPanelTemplate)); }

}  // namespace game
