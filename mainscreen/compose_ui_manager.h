#pragma once
// The head-up display around the merge board: coin, diamond, level,
// experience, income and speed counters, the quick-buy button, the side menu
// and its buttons, red dots, the speed-boost countdown, the cash balance and
// the reward popup. Shown and hidden as a whole by the weather screen.

#include <array>
#include <vector>

#include "core/event_subscriptions.h"
#include "core/tables/pool_records.h"
#include "core/tables/table_records.h"
#include "mainscreen/gold_fly.h"
#include "mainscreen/money_fly.h"
#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/object.h"
#include "platform/runtime/sequence.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace game {

enum class ComPanelType : std::int32_t;
class WeatherPanel;

class ComposeUIManager : public platform::Component {
 public:
  static constexpr float kMenuSlide = 217;
  // The speed button's video and the boost it pays, as long as the wheel's
  // speed prize.
  static constexpr int kSpeedVideoRewardId = 3;
  static constexpr float kSpeedBoostSeconds = 150;

  platform::Ref<platform::Text> text_Gold;
  platform::Ref<platform::Node> CoinIcon;
  platform::Ref<platform::Text> text_Diamond;
  platform::Ref<platform::Text> text_Level;
  platform::Ref<platform::Slider> LevelSlider;
  platform::Ref<platform::Text> text_Income;
  platform::Ref<platform::Text> text_Speed;
  platform::Ref<platform::Node> Pointer;
  platform::Ref<platform::Node> btn_ShowIncrease;
  platform::Ref<platform::Node> btn_HideIncrease;
  platform::Ref<platform::Node> InCreaseObj;
  platform::Ref<platform::Text> text_SpeedButton;
  platform::Ref<platform::Node> btnSpeedParticle;
  // The speed-boost button (its label and glow above).
  platform::Ref<platform::Node> btn_Speed;
  platform::Ref<platform::Node> btn_Buy;
  platform::Ref<platform::Text> text_BuyMoney;
  platform::Ref<platform::Node> btn_Menu;
  platform::Ref<platform::Node> btn_MenuClose;
  platform::Ref<platform::Node> btn_RotateWheel;
  platform::Ref<platform::Node> RotateWheel_Gray;
  platform::Ref<platform::Node> btn_Gift;
  platform::Ref<platform::Node> btn_Setting;
  platform::Ref<platform::Node> btn_Shop;
  platform::Ref<platform::Node> btn_SignIn;
  platform::Ref<platform::Node> btn_VIP;
  platform::Ref<platform::Node> btn_ChangeName;
  platform::Ref<platform::Node> btn_Weather;
  platform::Ref<platform::Node> redPointCheckIn;
  platform::Ref<platform::Node> Store_RedPoint;
  // The VIP button's dot: a VIP level-up is waiting.
  platform::Ref<platform::Node> VIP_RedPoint;
  platform::Ref<platform::Image> HeadIcon;
  platform::Ref<platform::Image> HeadBG;
  platform::Ref<platform::Image> HeadBG_A;
  platform::Ref<platform::Image> HeadBG_B;
  platform::Ref<platform::Node> ChangeName;
  platform::Ref<platform::Node> Guide;
  platform::Ref<platform::Node> Btn_CashOut;
  platform::Ref<platform::Text> text_Money;
  platform::Ref<platform::Node> go_Money;
  platform::Ref<platform::Node> smallPopStore;
  platform::Ref<platform::Node> smallPopStoreCloseBtn;
  platform::Ref<platform::Node> giftLimitBtnTrans;
  platform::Ref<platform::Node> moneyIcon;
  platform::Ref<MoneyFlyManager> MoneyflyMgr;
  // The coin burst that plays the board's coin collections.
  platform::Ref<GoldFly> FlyAnimation;
  std::vector<platform::Ref<platform::Node>> PanelList;
  platform::Ref<platform::Image> recyleButtonImage;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("text_Gold", &ComposeUIManager::text_Gold),
                               platform::FieldOf("CoinIcon", &ComposeUIManager::CoinIcon),
                               platform::FieldOf("text_Diamond", &ComposeUIManager::text_Diamond),
                               platform::FieldOf("text_Level", &ComposeUIManager::text_Level),
                               platform::FieldOf("LevelSlider", &ComposeUIManager::LevelSlider),
                               platform::FieldOf("text_Income", &ComposeUIManager::text_Income),
                               platform::FieldOf("text_Speed", &ComposeUIManager::text_Speed),
                               platform::FieldOf("Pointer", &ComposeUIManager::Pointer),
                               platform::FieldOf("btn_ShowIncrease", &ComposeUIManager::btn_ShowIncrease),
                               platform::FieldOf("btn_HideIncrease", &ComposeUIManager::btn_HideIncrease),
                               platform::FieldOf("InCreaseObj", &ComposeUIManager::InCreaseObj),
                               platform::FieldOf("text_SpeedButton", &ComposeUIManager::text_SpeedButton),
                               platform::FieldOf("btnSpeedParticle", &ComposeUIManager::btnSpeedParticle),
                               platform::FieldOf("btn_Speed", &ComposeUIManager::btn_Speed),
                               platform::FieldOf("btn_Buy", &ComposeUIManager::btn_Buy),
                               platform::FieldOf("text_BuyMoney", &ComposeUIManager::text_BuyMoney),
                               platform::FieldOf("btn_Menu", &ComposeUIManager::btn_Menu),
                               platform::FieldOf("btn_MenuClose", &ComposeUIManager::btn_MenuClose),
                               platform::FieldOf("btn_RotateWheel", &ComposeUIManager::btn_RotateWheel),
                               platform::FieldOf("RotateWheel_Gray", &ComposeUIManager::RotateWheel_Gray),
                               platform::FieldOf("btn_Gift", &ComposeUIManager::btn_Gift),
                               platform::FieldOf("btn_Setting", &ComposeUIManager::btn_Setting),
                               platform::FieldOf("btn_Shop", &ComposeUIManager::btn_Shop),
                               platform::FieldOf("btn_SignIn", &ComposeUIManager::btn_SignIn),
                               platform::FieldOf("btn_VIP", &ComposeUIManager::btn_VIP),
                               platform::FieldOf("btn_ChangeName", &ComposeUIManager::btn_ChangeName),
                               platform::FieldOf("btn_Weather", &ComposeUIManager::btn_Weather),
                               platform::FieldOf("redPointCheckIn", &ComposeUIManager::redPointCheckIn),
                               platform::FieldOf("Store_RedPoint", &ComposeUIManager::Store_RedPoint),
                               platform::FieldOf("VIP_RedPoint", &ComposeUIManager::VIP_RedPoint),
                               platform::FieldOf("HeadIcon", &ComposeUIManager::HeadIcon),
                               platform::FieldOf("HeadBG", &ComposeUIManager::HeadBG),
                               platform::FieldOf("HeadBG_A", &ComposeUIManager::HeadBG_A),
                               platform::FieldOf("HeadBG_B", &ComposeUIManager::HeadBG_B),
                               platform::FieldOf("ChangeName", &ComposeUIManager::ChangeName),
                               platform::FieldOf("Guide", &ComposeUIManager::Guide),
                               platform::FieldOf("Btn_CashOut", &ComposeUIManager::Btn_CashOut),
                               platform::FieldOf("text_Money", &ComposeUIManager::text_Money),
                               platform::FieldOf("go_Money", &ComposeUIManager::go_Money),
                               platform::FieldOf("smallPopStore", &ComposeUIManager::smallPopStore),
                               platform::FieldOf("smallPopStoreCloseBtn", &ComposeUIManager::smallPopStoreCloseBtn),
                               platform::FieldOf("giftLimitBtnTrans", &ComposeUIManager::giftLimitBtnTrans),
                               platform::FieldOf("moneyIcon", &ComposeUIManager::moneyIcon),
                               platform::FieldOf("MoneyflyMgr", &ComposeUIManager::MoneyflyMgr),
                               platform::FieldOf("FlyAnimation", &ComposeUIManager::FlyAnimation),
                               platform::FieldOf("PanelList", &ComposeUIManager::PanelList),
                               platform::FieldOf("recyleButtonImage", &ComposeUIManager::recyleButtonImage));
  }

  // Found under btn_Buy when the screen is enabled.
  platform::Ref<platform::Text> text_Name;
  platform::Ref<platform::Text> text_Lv;
  platform::Ref<platform::Image> Icon;

  QuickBuyPool quickPool;
  std::vector<CardBuffInfo> card1List;
  std::array<double, 5> biNum{19.644020080566406, 9.330883979797363, 4.432157516479492, 2.105268955230713, 1.0};
  float vec12 = 1.2f;
  bool MenuIsOpen = false;
  bool isOpen = false;

  void Awake() override;
  void Start() override;
  // Every showing refreshes the screen (OnEnable at creation, OnShow when
  // the weather screen brings it back); hidden, it keeps running silently.
  void OnEnable() override;
  void OnShow() override;
  void OnHide() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SetHeadIcon();
  void AddRmb();

  void FreshDiamond();
  void FreshCoins();
  void FreshExpSlider(float value, bool levelUp);
  void FreshIncome();
  void FreshSpeedy();
  void FreshSpeedTime();
  void FreshBuyItem();
  void ChangeBuySprite(bool Big);
  void OpenRewardPanel(int diamond, double coin);
  void CheckAllRedPoint();
  void GiveLimitGift();
  void OpenStorePopSmall();
  void CloseStorePopSmall();
  void CoinShake(bool isShake);
  void UnlockRotate();

  void ClickMenu();
  void CloseMenu();
  void ClickRotateWheel();
  void ClickBuy();
  void ClickShop();
  void ClickSignIn();
  void ClickVIP();
  // The card offer check: opens the card offer popup when the player can
  // pay for the dearer of the two next card levels.
  void ShowStorePanel();
  void ShowChangeName();
  // Opens the settings popup (music and sound).
  void ClickSetting();
  void ClickWeather();
  void OnBtnCashoutClick();
  void ClickLimitTimeGift();
  // The speed button: a rewarded video for a speed boost.
  void ClickSpeed();
  // After the speed button's video.
  void GiveSpeedBoost();

  // The coin price of a unit index: base price × growth × discount.
  double UnitPrice(int unit) const;
  // Runs the quick-buy choice and stores it in the player state.
  void GetFreshItem();

  bool StoreDotPulsing() const { return _StoreRedTween.IsActive(); }
  bool CoinPulsing() const { return _CoinShake.IsActive(); }

 private:
  void OnPress(const platform::Ref<platform::Node>& button, void (ComposeUIManager::*handler)());
  void OpenPanel(ComPanelType type);
  void SetSpeedButtonShow();
  platform::Sequence SpeedButtonCountdown();
  void InitWangZhuan();
  // Opens the merge guide's holes over this screen's buy button and board.
  void PointGuide();
  void HookWeatherScreen();
  void RefreshOnShowing();

  EventSubscriptions subscriptions_;
  platform::Tween _StoreRedTween;
  platform::Tween _CoinShake;
  platform::Tween _PointerShake;
  platform::Tween _CashOutPulse;
  bool started_ = false;
  platform::Ref<WeatherPanel> weather_;
};

}  // namespace game
