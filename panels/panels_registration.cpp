#include "panels/panels_registration.h"

#include "core/panel_base.h"
#include "core/panel_manager.h"
#include "panels/tips_ad.h"
#include "panels/tips_item.h"
#include "panels/tips_manager.h"
#include "platform/res/component_registry.h"

namespace game {

void RegisterPanelComponents(platform::ComponentRegistry& registry) {
  registry.Register<PanelManager>("PanelManager");
  RegisterPanel<PanelBase>(registry, "PanelBase");

  registry.Register<TipsManager>("TipsManager");
  registry.Register<TipsItem>("TipsItem")
      .Field("tipsText", &TipsItem::tipsText)
      .Field("tipsOutLint", &TipsItem::tipsOutLint);
  registry.Register<TipsAd>("TipsAd")
      .Field("ADTip", &TipsAd::ADTip)
      .Field("TitleGold", &TipsAd::TitleGold)
      .Field("TitleDiamond", &TipsAd::TitleDiamond)
      .Field("Reward", &TipsAd::Reward)
      .Field("RewardImage", &TipsAd::RewardImage)
      .Field("RewardImage1", &TipsAd::RewardImage1)
      .Field("Adbtn", &TipsAd::Adbtn)
      .Field("closeBtn", &TipsAd::closeBtn)
      .Field("Coin", &TipsAd::Coin)
      .Field("Diamond", &TipsAd::Diamond)
      .Field("CoinBox", &TipsAd::CoinBox)
      .Field("DiamondBox", &TipsAd::DiamondBox);
}

}  // namespace game
