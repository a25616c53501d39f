#include "panels/feature_panels_registration.h"

#include "core/panel_base.h"
#include "core/panel_templates.h"
#include "panels/cash_out_panel.h"
#include "panels/get_cash_panel.h"
#include "panels/gift_box_panel.h"
#include "panels/level_up_panel.h"
#include "panels/player_level_panel.h"
#include "panels/unlock_panel.h"
#include "platform/res/template.h"

namespace game {

void RegisterFeaturePanelComponents(platform::ComponentRegistry& registry) {
  RegisterPanel<LevelUpPanel>(registry, "LevelUpPanel")
      .Field("btn_Close", &LevelUpPanel::btn_Close)
      .Field("btn_Free", &LevelUpPanel::btn_Free)
      .Field("LeftImage", &LevelUpPanel::LeftImage)
      .Field("RightImage", &LevelUpPanel::RightImage)
      .Field("text_LeftName", &LevelUpPanel::text_LeftName)
      .Field("text_RightName", &LevelUpPanel::text_RightName)
      .Field("text_LeftLv", &LevelUpPanel::text_LeftLv)
      .Field("text_RightLv", &LevelUpPanel::text_RightLv);
  RegisterPanel<UnlockPanel>(registry, "UnlockPanel")
      .Field("btn_Close", &UnlockPanel::btn_Close)
      .Field("btn_Ad", &UnlockPanel::btn_Ad)
      .Field("text_Name", &UnlockPanel::text_Name)
      .Field("text_Level", &UnlockPanel::text_Level)
      .Field("text_Diamond", &UnlockPanel::text_Diamond)
      .Field("Icon", &UnlockPanel::Icon);
  RegisterPanel<PlayerLevelPanel>(registry, "PlayerLevelPanel")
      .Field("btn_Get", &PlayerLevelPanel::btn_Get)
      .Field("btn_Ad", &PlayerLevelPanel::btn_Ad)
      .Field("spaceAward", &PlayerLevelPanel::spaceAward)
      .Field("coinsAward", &PlayerLevelPanel::coinsAward)
      .Field("diamondAward", &PlayerLevelPanel::diamondAward);
  RegisterPanel<GiftBoxPanel>(registry, "GiftBoxPanel")
      .Field("btn_Close", &GiftBoxPanel::btn_Close)
      .Field("btn_Free", &GiftBoxPanel::btn_Free)
      .Field("LeftImage", &GiftBoxPanel::LeftImage)
      .Field("text_LeftName", &GiftBoxPanel::text_LeftName)
      .Field("text_LeftLv", &GiftBoxPanel::text_LeftLv);
  RegisterPanel<GetCashPanel>(registry, "GetCashPanel")
      .Field("text_CashNum", &GetCashPanel::text_CashNum)
      .Field("text_RewardNum", &GetCashPanel::text_RewardNum)
      .Field("Space", &GetCashPanel::Space)
      .Field("image_PlantType", &GetCashPanel::image_PlantType)
      .Field("btn_Close", &GetCashPanel::btn_Close)
      .Field("btn_Ad", &GetCashPanel::btn_Ad);
  RegisterPanel<CashOutPanel>(registry, "CashOutPanel")
      .Field("btn_Close", &CashOutPanel::btn_Close)
      .Field("btn_WeChat", &CashOutPanel::btn_WeChat)
      .Field("btn_Alipay", &CashOutPanel::btn_Alipay)
      .Field("text_CashValue", &CashOutPanel::text_CashValue)
      .Field("text_Tip", &CashOutPanel::text_Tip)
      .Field("Tip", &CashOutPanel::Tip)
      .Field("Tog_1", &CashOutPanel::Tog_1)
      .Field("Tog_5", &CashOutPanel::Tog_5)
      .Field("Tog_20", &CashOutPanel::Tog_20)
      .Field("Tog_50", &CashOutPanel::Tog_50)
      .Field("Tog_100", &CashOutPanel::Tog_100)
      .Field("Tog_200", &CashOutPanel::Tog_200)
      .Field("Graphic_1", &CashOutPanel::Graphic_1)
      .Field("Graphic_5", &CashOutPanel::Graphic_5)
      .Field("Graphic_20", &CashOutPanel::Graphic_20)
      .Field("Graphic_50", &CashOutPanel::Graphic_50)
      .Field("Graphic_100", &CashOutPanel::Graphic_100)
      .Field("Graphic_200", &CashOutPanel::Graphic_200);
}

void AddFeaturePanelTemplates() {
  PanelTemplates& templates = PanelTemplates::Current();
  for (std::string_view path : kFeaturePanelTemplates) {
    platform::TemplateRef panelTemplate = platform::LoadTemplate(path);
    if (!templates.Find(TemplateName(*panelTemplate))) templates.Add(std::move(panelTemplate));
  }
}

}  // namespace game
