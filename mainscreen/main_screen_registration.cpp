#include "mainscreen/main_screen_registration.h"

#include "mainscreen/compose_ui_manager.h"
#include "mainscreen/setting_popup.h"
#include "mainscreen/setting_switch.h"
#include "platform/res/component_registry.h"

namespace game {

void RegisterMainScreenComponents(platform::ComponentRegistry& registry) {
  registry.Register<ComposeUIManager>("ComposeUIManager")
      .Field("text_Gold", &ComposeUIManager::text_Gold)
      .Field("CoinIcon", &ComposeUIManager::CoinIcon)
      .Field("text_Diamond", &ComposeUIManager::text_Diamond)
      .Field("text_Level", &ComposeUIManager::text_Level)
      .Field("LevelSlider", &ComposeUIManager::LevelSlider)
      .Field("text_Income", &ComposeUIManager::text_Income)
      .Field("text_Speed", &ComposeUIManager::text_Speed)
      .Field("Pointer", &ComposeUIManager::Pointer)
      .Field("btn_ShowIncrease", &ComposeUIManager::btn_ShowIncrease)
      .Field("btn_HideIncrease", &ComposeUIManager::btn_HideIncrease)
      .Field("InCreaseObj", &ComposeUIManager::InCreaseObj)
      .Field("text_SpeedButton", &ComposeUIManager::text_SpeedButton)
      .Field("btnSpeedParticle", &ComposeUIManager::btnSpeedParticle)
      .Field("btn_Speed", &ComposeUIManager::btn_Speed)
      .Field("btn_Buy", &ComposeUIManager::btn_Buy)
      .Field("text_BuyMoney", &ComposeUIManager::text_BuyMoney)
      .Field("btn_Menu", &ComposeUIManager::btn_Menu)
      .Field("btn_MenuClose", &ComposeUIManager::btn_MenuClose)
      .Field("btn_RotateWheel", &ComposeUIManager::btn_RotateWheel)
      .Field("RotateWheel_Gray", &ComposeUIManager::RotateWheel_Gray)
      .Field("btn_Gift", &ComposeUIManager::btn_Gift)
      .Field("btn_Setting", &ComposeUIManager::btn_Setting)
      .Field("btn_Shop", &ComposeUIManager::btn_Shop)
      .Field("btn_SignIn", &ComposeUIManager::btn_SignIn)
      .Field("btn_VIP", &ComposeUIManager::btn_VIP)
      .Field("btn_ChangeName", &ComposeUIManager::btn_ChangeName)
      .Field("btn_Weather", &ComposeUIManager::btn_Weather)
      .Field("redPointCheckIn", &ComposeUIManager::redPointCheckIn)
      .Field("Store_RedPoint", &ComposeUIManager::Store_RedPoint)
      .Field("HeadIcon", &ComposeUIManager::HeadIcon)
      .Field("HeadBG", &ComposeUIManager::HeadBG)
      .Field("HeadBG_A", &ComposeUIManager::HeadBG_A)
      .Field("HeadBG_B", &ComposeUIManager::HeadBG_B)
      .Field("ChangeName", &ComposeUIManager::ChangeName)
      .Field("Guide", &ComposeUIManager::Guide)
      .Field("Btn_CashOut", &ComposeUIManager::Btn_CashOut)
      .Field("text_Money", &ComposeUIManager::text_Money)
      .Field("go_Money", &ComposeUIManager::go_Money)
      .Field("smallPopStore", &ComposeUIManager::smallPopStore)
      .Field("smallPopStoreCloseBtn", &ComposeUIManager::smallPopStoreCloseBtn)
      .Field("giftLimitBtnTrans", &ComposeUIManager::giftLimitBtnTrans)
      .Field("moneyIcon", &ComposeUIManager::moneyIcon)
      .Field("MoneyflyMgr", &ComposeUIManager::MoneyflyMgr)
      .Field("FlyAnimation", &ComposeUIManager::FlyAnimation)
      .Field("PanelList", &ComposeUIManager::PanelList)
      .Field("recyleButtonImage", &ComposeUIManager::recyleButtonImage);
  registry.Register<SettingPopup>("SettingPopup")
      .Field("Backdrop", &SettingPopup::Backdrop)
      .Field("Card", &SettingPopup::Card)
      .Field("MusicSwitch", &SettingPopup::MusicSwitch)
      .Field("SoundSwitch", &SettingPopup::SoundSwitch)
      .Field("btn_Close", &SettingPopup::btn_Close);
  registry.Register<SettingSwitch>("SettingSwitch")
      .Field("Track", &SettingSwitch::Track)
      .Field("Knob", &SettingSwitch::Knob)
      .Field("State", &SettingSwitch::State)
      .Field("Icon", &SettingSwitch::Icon);
}

}  // namespace game
