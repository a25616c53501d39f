/*
 * Drives the main screen: it shows the player record, turns presses into purchases, panels and
 * videos, and redraws parts when events arrive. Awake hands references to the board controller,
 * Start hooks the buttons and subscriptions, and RefreshOnShowing redraws the screen whenever it
 * is enabled or shown. Buying is a loop: FreshBuyItem stores the offered unit in NowRandomGun,
 * ClickBuy sells that unit and then calls FreshBuyItem for the next offer. Looping tweens are kept
 * in members so that OnDestroy can kill them.
 */
#include "mainscreen/compose_ui_manager.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "ads/ad_manager.h"
#include "board/board_services.h"
#include "board/bows_manager.h"
#include "board/compose_game_controller.h"
#include "board/spaces_manager.h"
#include "board/unit_price.h"
#include "core/audio_type.h"
#include "core/com_audio.h"
#include "core/com_event_center.h"
#include "core/com_event_type.h"
#include "core/com_panel_type.h"
#include "core/game_manager.h"
#include "core/panel_manager.h"
#include "core/resource_mananger.h"
#include "core/save_data_com.h"
#include "core/tables/property_manager.h"
#include "core/wallet.h"
#include "mainscreen/change_name_panel.h"
#include "mainscreen/main_screen_texts.h"
#include "mainscreen/quick_buy_choice.h"
#include "mainscreen/setting_popup.h"
#include "panels/combine_guide.h"
#include "panels/rotate_wheel_panel.h"
#include "panels/store_purchases.h"
#include "panels/tips_manager.h"
#include "panels/tips_type.h"
#include "panels/vip_texts.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene_manager.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_event_listener.h"
#include "reporting/log_server_manager.h"
#include "weather/weather_panel.h"

namespace game {
namespace {

bool Shown(const platform::Ref<platform::Node>& node) { return node.Get() && node->ActiveSelf(); }

void SetLabel(const platform::Ref<platform::Text>& text, const std::string& value) {
  if (platform::Text* target = text.Get()) target->SetText(value);
}

void SetScale(platform::Node* node, float scale) {
  if (node) node->rect.localScale = {scale, scale};
}

// Rounds to a whole number and adds the percent sign: 149.6 becomes "150%".
std::string NoDecimals(float value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.0f%%", static_cast<double>(value));
  return buffer;
}

bool TutorialDone() { return SaveDataCom::Instance().CombineGuide; }

void PlayClick(AudioType type) { ComAudio::Instance()->PlaySound(type, 1.0f); }

// The merge guide while its overlay is up, else null.
CombineGuide* ShownGuide(const platform::Ref<platform::Node>& guide) {
  platform::Node* node = guide.Get();
  return node && node->ActiveInHierarchy() ? node->GetComponent<CombineGuide>() : nullptr;
}

}  // namespace

void ComposeUIManager::Awake() {
  if (ComposeGameController* controller = ComposeGameController::Instance()) {
    // The controller's own references are replaced only when this screen has something to give, so
    // an unset field here does not wipe them.
    if (!PanelList.empty()) controller->PanelList = PanelList;
    if (recyleButtonImage.Get()) controller->recyleButtonImage = recyleButtonImage;
  }
  // The reward popup is made once and waits at the bottom of the stack.
  PanelManager::Instance()->PushPanel(ComPanelType::RewardPanel, false);
  HookWeatherScreen();
}

// Runs in Awake and again at each weather press. The search is repeated each time, and weather_
// becomes null when no weather screen is found.
void ComposeUIManager::HookWeatherScreen() {
  WeatherPanel* weather = platform::Runtime::Current().Scenes().FindObjectOfType<WeatherPanel>(true);
  weather_ = weather;
  if (!weather) return;
  weather->TakeGarden(GetNode());
}

void ComposeUIManager::Start() {
  GameManager::Instance()->isCanClick = true;
  OnPress(btn_Menu, &ComposeUIManager::ClickMenu);
  OnPress(btn_MenuClose, &ComposeUIManager::CloseMenu);
  OnPress(btn_RotateWheel, &ComposeUIManager::ClickRotateWheel);
  OnPress(btn_Buy, &ComposeUIManager::ClickBuy);
  OnPress(btn_Shop, &ComposeUIManager::ClickShop);
  OnPress(btn_SignIn, &ComposeUIManager::ClickSignIn);
  OnPress(btn_VIP, &ComposeUIManager::ClickVIP);
  OnPress(btn_ChangeName, &ComposeUIManager::ShowChangeName);
  OnPress(btn_Weather, &ComposeUIManager::ClickWeather);
  OnPress(giftLimitBtnTrans, &ComposeUIManager::ClickLimitTimeGift);
  OnPress(btn_Setting, &ComposeUIManager::ClickSetting);
  OnPress(btn_Speed, &ComposeUIManager::ClickSpeed);
  // The gift button takes presses without an action of its own.
  if (platform::Node* gift = btn_Gift.Get()) platform::UIEventListener::Get(gift)->OnMouseDown = [](platform::Node*) {};
  if (platform::Node* close = smallPopStoreCloseBtn.Get()) {
    if (auto* button = close->GetComponent<platform::Button>())
      button->onClick.AddListener([this] { CloseStorePopSmall(); });
  }

  // Every handler is bound to `this`, so OnDestroy has to clear subscriptions_ before the object
  // goes away.
  subscriptions_.Add<ComEventTypeEnum::FreshDiamond>(this, &ComposeUIManager::FreshDiamond);
  subscriptions_.Add<ComEventTypeEnum::FreshCoins>(this, &ComposeUIManager::FreshCoins);
  subscriptions_.Add<ComEventTypeEnum::FreshExp>(this, &ComposeUIManager::FreshExpSlider);
  subscriptions_.Add<ComEventTypeEnum::FreshIncome>(this, &ComposeUIManager::FreshIncome);
  subscriptions_.Add<ComEventTypeEnum::FreshSpeed>(this, &ComposeUIManager::FreshSpeedy);
  subscriptions_.Add<ComEventTypeEnum::FreshSpeedTime>(this, &ComposeUIManager::FreshSpeedTime);
  subscriptions_.Add<ComEventTypeEnum::FreshBuyGun>(this, &ComposeUIManager::FreshBuyItem);
  subscriptions_.Add<ComEventTypeEnum::ChangeBuyButtonSprite>(this, &ComposeUIManager::ChangeBuySprite);
  subscriptions_.Add<ComEventTypeEnum::addRewardParPanel>(this, &ComposeUIManager::OpenRewardPanel);
  subscriptions_.Add<ComEventTypeEnum::setRedPoint>(this, &ComposeUIManager::CheckAllRedPoint);
  subscriptions_.Add<ComEventTypeEnum::WatchADToGetLimitGift>(this, &ComposeUIManager::GiveLimitGift);
  subscriptions_.Add<ComEventTypeEnum::BuyStorePopItem>(this, &ComposeUIManager::OpenStorePopSmall);
  subscriptions_.Add<ComEventTypeEnum::CoinShake>(this, &ComposeUIManager::CoinShake);
  subscriptions_.Add<ComEventTypeEnum::AddRmb>(this, &ComposeUIManager::AddRmb);
  subscriptions_.Add<ComEventTypeEnum::SpeedAdCallBack>(this, &ComposeUIManager::GiveSpeedBoost);
  // Every paid video counts toward VIP: its dot follows at once.
  subscriptions_.Add<ComEventTypeEnum::FreshVIP>(this, &ComposeUIManager::CheckAllRedPoint);

  // Started here as well as on FreshSpeedTime, so a boost already in the player record shows
  // without waiting for an event.
  SetSpeedButtonShow();
  platform::SetActive(giftLimitBtnTrans, false);
  InitWangZhuan();
  // The board wakes after this screen, so its holes are pointed here, before the first frame.
  PointGuide();
  // A wheel spin the last run paid for but did not see stop.
  SettleWheelPrizeLeftMidSpin();
  started_ = true;
}

void ComposeUIManager::OnEnable() { RefreshOnShowing(); }

// Unlike OnEnable, a showing also offers the store popup when a card upgrade is affordable.
void ComposeUIManager::OnShow() {
  RefreshOnShowing();
  ShowStorePanel();
}

void ComposeUIManager::OnHide() { ComAudio::Instance()->StopBGM(); }

void ComposeUIManager::RefreshOnShowing() {
  ComposeGameController* controller = ComposeGameController::Instance();
  SaveDataCom& save = SaveDataCom::Instance();
  // quickPool and card1List must be taken before the redraws below: FreshBuyItem chooses from the
  // first and FreshIncome reads the second.
  if (controller) quickPool = controller->QuickBuyPool;
  card1List = GameManager::Instance()->card1List;
  // The buy button's texts and picture are looked up by child name, ahead of FreshBuyItem, which
  // writes to them. Renaming a child in the scene leaves the matching reference as it was.
  if (platform::Node* buy = btn_Buy.Get()) {
    if (platform::Node* name = buy->Find("Name")) text_Name = name->GetComponent<platform::Text>();
    if (platform::Node* level = buy->Find("LevelBg/Text")) text_Lv = level->GetComponent<platform::Text>();
    if (platform::Node* picture = buy->Find("Image_Buy")) Icon = picture->GetComponent<platform::Image>();
  }
  SetLabel(text_Level, std::to_string(save.PlayerLevel));
  // The check on NowMaxExp keeps the division from a zero. With 30 experience out of 120 the bar
  // stands at 0.25.
  if (platform::Slider* slider = LevelSlider.Get(); slider && controller && controller->NowMaxExp > 0) {
    slider->SetValue(static_cast<float>(save.PlayerExp) / static_cast<float>(controller->NowMaxExp));
  }
  if (platform::Node* level = text_Level.Get() ? text_Level->GetNode() : nullptr) {
    platform::Ref<platform::Node> target(level);
    // Asked for its position later, possibly after this screen is gone, the function then answers
    // with a default Vec2 instead of touching a dead node.
    BoardServices::Current().expTarget = [target] { return target.Get() ? target->WorldPosition() : platform::Vec2{}; };
  }
  if (GoldFly* coinFly = FlyAnimation.Get()) InstallBoardCoinFly(coinFly);
  FreshDiamond();
  FreshCoins();
  FreshIncome();
  FreshSpeedy();
  FreshBuyItem();
  SetHeadIcon();
  if (controller) {
    controller->Add4Guns(3);
    controller->AddFreeGuns();
  }
  // Below level 5 the grey wheel takes the place of the button and the gift is hidden.
  // UnlockRotate applies the same threshold at a level up, so the two must change together.
  if (save.PlayerLevel < 5) {
    platform::SetActive(btn_RotateWheel, false);
    platform::SetActive(RotateWheel_Gray, true);
    platform::SetActive(btn_Gift, false);
  } else {
    platform::SetActive(btn_RotateWheel, true);
    platform::SetActive(RotateWheel_Gray, false);
  }
  platform::SetActive(btnSpeedParticle, false);
  // The bubble is hidden by scale, not by deactivating it; OpenStorePopSmall only has to grow it
  // back to 1.
  SetScale(smallPopStore.Get(), 0);
  CheckAllRedPoint();
  if (!save.CombineGuide) platform::SetActive(Guide, true);
  platform::SetActive(InCreaseObj, false);
  platform::SetActive(btn_HideIncrease, false);
  if (platform::Node* open = btn_ShowIncrease.Get()) {
    // The handler is assigned, not added, so running this at every showing replaces it and a click
    // still acts once.
    platform::UIEventListener::Get(open)->OnClick = [this](platform::Node*) {
      platform::SetActive(InCreaseObj, true);
      platform::SetActive(btn_HideIncrease, true);
    };
  }
  if (platform::Node* close = btn_HideIncrease.Get()) {
    platform::UIEventListener::Get(close)->OnClick = [this](platform::Node*) {
      platform::SetActive(InCreaseObj, false);
      platform::SetActive(btn_HideIncrease, false);
    };
  }
  // A refresh can run while the node is not shown in the hierarchy, and then it must not start the
  // music.
  if (GetNode()->ShownInHierarchy()) ComAudio::Instance()->ChangeBgm(AudioType::GameBgm, true);
}

// Needs the controller's board to exist, which is why Start calls it and not Awake. With no board
// the guide still gets the buy button, and null for the board.
void ComposeUIManager::PointGuide() {
  platform::Node* node = Guide.Get();
  CombineGuide* guide = node ? node->GetComponent<CombineGuide>() : nullptr;
  if (!guide) return;
  ComposeGameController* controller = ComposeGameController::Instance();
  SpacesManager* board = controller ? controller->spacesManager.Get() : nullptr;
  guide->PointAt(btn_Buy.Get(), board ? board->GetNode() : nullptr);
}

void ComposeUIManager::OnDisable() {
  // The existing instance may be null, in which case there is no music to stop.
  if (ComAudio* audio = ComAudio::ExistingInstance()) audio->StopBGM();
}

void ComposeUIManager::OnDestroy() {
  // These four loop endlessly and would not finish by themselves.
  _StoreRedTween.Kill();
  _CoinShake.Kill();
  _PointerShake.Kill();
  _CashOutPulse.Kill();
  // The experience target holds the level text weakly; a later screen replaces it.
  subscriptions_.Clear();
}

// Acts when the button goes down, not on release. The handler is assigned, so a second call for
// the same button replaces the first; a button that is not set is skipped.
void ComposeUIManager::OnPress(const platform::Ref<platform::Node>& button, void (ComposeUIManager::*handler)()) {
  platform::Node* node = button.Get();
  if (!node) return;
  // The listener's press gate already holds presses back during a merge animation.
  platform::UIEventListener::Get(node)->OnMouseDown = [this, handler](platform::Node*) { (this->*handler)(); };
}

// Reads the avatar number from the record, so ChangeNamePanel stores its choice before calling
// this.
void ComposeUIManager::SetHeadIcon() {
  if (platform::Image* head = HeadIcon.Get()) {
    head->sprite = ResourceMananger::Instance()->GetHeadIcon(SaveDataCom::Instance().HeadIcon);
  }
}

void ComposeUIManager::FreshDiamond() { SetLabel(text_Diamond, std::to_string(SaveDataCom::Instance().DiamondNum)); }

void ComposeUIManager::FreshCoins() {
  SetLabel(text_Gold, GameManager::GetString(SaveDataCom::Instance().CoinsNum));
  if (platform::Node* gold = text_Gold.Get() ? text_Gold->GetNode() : nullptr) {
    platform::Ref<platform::Node> target(gold);
    // The counter swells and then shrinks back to 1. The second tween starts from a callback, when
    // the text may already be gone, hence the checked reference.
    platform::Tween::Scale(gold, vec12, 0.1f).SetEase(platform::Ease::OutQuad).OnComplete([target] {
      if (target.Get()) platform::Tween::Scale(target.Get(), 1.0f, 0.08f).SetEase(platform::Ease::Linear);
    });
  }
}

// `value` is the bar's fill, as sent by Wallet::AddExp. For a level up the label reads PlayerLevel
// from the record, so the record must be raised before the event is broadcast.
void ComposeUIManager::FreshExpSlider(float value, bool levelUp) {
  if (platform::Slider* slider = LevelSlider.Get()) slider->SetValue(value);
  if (levelUp) {
    SetLabel(text_Level, std::to_string(SaveDataCom::Instance().PlayerLevel));
    UnlockRotate();
  }
}

// Called on a level up. At level 5 and above only buttons that are still hidden are touched, so
// later level ups change nothing here.
void ComposeUIManager::UnlockRotate() {
  if (SaveDataCom::Instance().PlayerLevel < 5) {
    platform::SetActive(btn_Gift, false);
    platform::SetActive(btn_RotateWheel, false);
    platform::SetActive(RotateWheel_Gray, true);
    return;
  }
  if (!Shown(btn_Gift)) platform::SetActive(btn_Gift, true);
  if (!Shown(btn_RotateWheel)) {
    platform::SetActive(btn_RotateWheel, true);
    platform::SetActive(RotateWheel_Gray, false);
  }
}

void ComposeUIManager::FreshIncome() {
  const SaveDataCom& save = SaveDataCom::Instance();
  float x = save.income * 100.0f;
  if (save.Card1Level > 0 && !card1List.empty()) {
    // Card levels count from 1 and stop at the last row. With income 1.5, card level 3 and a third
    // row of "20", the label shows 150 + 20 = 170%. A discount text without a leading number makes
    // std::stof throw.
    const size_t k = std::min(static_cast<size_t>(save.Card1Level), card1List.size());
    x += std::stof(card1List[k - 1].discount);
  }
  SetLabel(text_Income, NoDecimals(x));
}

void ComposeUIManager::FreshSpeedy() {
  const SaveDataCom& save = SaveDataCom::Instance();
  if (platform::Node* needle = Pointer.Get()) {
    // The old shake is ended before the rotation is set; otherwise each refresh would add another
    // endless shake on the same needle.
    _PointerShake.Kill();
    if (save.speed > 1) {
      needle->rect.localRotation = -160;
      _PointerShake = platform::Tween::ShakeRotation(needle, 0.2f, 10, 10, 90).SetLoops(-1);
    } else {
      needle->rect.localRotation = 0;
    }
  }
  if (platform::Node* box = btn_ShowIncrease.Get()) {
    // Sets every graphic under the box to opaque white, so a tint given to one of them does not
    // survive a speed refresh.
    for (platform::Graphic* graphic : box->GetComponentsInChildren<platform::Graphic>(true)) {
      graphic->SetColor(platform::Color{1, 1, 1, 1});
    }
  }
  SetLabel(text_Speed, NoDecimals(save.speed * 100.0f));
}

void ComposeUIManager::FreshSpeedTime() {
  // The running countdown is stopped first, so that two of them do not write the same label.
  StopSequence("SpeedButton");
  SetSpeedButtonShow();
}

void ComposeUIManager::SetSpeedButtonShow() { StartSequence("SpeedButton", SpeedButtonCountdown()); }

// Only displays the time: LastSpeedTime is read here once per frame and counted down elsewhere.
// Starting with no boost sets the idle look and ends after one frame.
platform::Sequence ComposeUIManager::SpeedButtonCountdown() {
  const SaveDataCom& save = SaveDataCom::Instance();
  if (save.LastSpeedTime <= 0 && !save.IsSpeedTimeInfinite) {
    platform::SetActive(btnSpeedParticle, false);
    SetLabel(text_SpeedButton, "x2");
    co_await platform::NextFrame();
    co_return;
  }
  // Switching off first makes the node go through an activation even when it was already active.
  platform::SetActive(btnSpeedParticle, false);
  platform::SetActive(btnSpeedParticle, true);
  while (true) {
    const SaveDataCom& now = SaveDataCom::Instance();
    SetLabel(text_SpeedButton, now.IsSpeedTimeInfinite ? "Infinite" : SpeedCountdownLabel(now.LastSpeedTime));
    if (now.LastSpeedTime > 0) {
      co_await platform::NextFrame();
      continue;
    }
    platform::SetActive(btnSpeedParticle, false);
    SetLabel(text_SpeedButton, "×2");
    co_return;
  }
}

double ComposeUIManager::UnitPrice(int unit) const { return UnitCoinPrice(unit); }

// Chooses the unit offered next and keeps it in NowRandomGun. ClickBuy reads it from there, so the
// unit sold is the unit on the button.
void ComposeUIManager::GetFreshItem() {
  SaveDataCom& save = SaveDataCom::Instance();
  // Unit levels count from 1 and pool rows from 0: a highest level of 8 reads row 7. A level
  // without a row makes `at` throw.
  const QuickBuyData& row = quickPool.quickBuyPools.at(static_cast<size_t>(save.MaxGunLevel - 1));
  std::vector<int> candidates(row.coinsBuy.begin(), row.coinsBuy.end());
  save.NowRandomGun = ChooseQuickBuyUnit(
      candidates, [this](int unit) { return UnitPrice(unit); }, biNum);
}

// Chooses first, then fills the price, name, picture and level from that one index. It can change
// the offer, so it is more than a redraw.
void ComposeUIManager::FreshBuyItem() {
  GetFreshItem();
  const int g = SaveDataCom::Instance().NowRandomGun;
  const double price = UnitPrice(g);
  const GunPropertyData& unit = GameManager::Instance()->gunPropertyDatas.at(static_cast<size_t>(g));
  SetLabel(text_BuyMoney, GameManager::GetString(price));
  SetLabel(text_Name, PanelManager::Instance()->GetStrLanguage(unit.name));
  ComposeGameController* controller = ComposeGameController::Instance();
  if (platform::Image* icon = Icon.Get(); icon && controller) {
    const size_t picture = static_cast<size_t>(std::stoi(PropertyManager::Instance().GetGunProp(g).resourceID));
    // An index past the loaded sprites keeps the previous picture. A negative one turns into a
    // huge size_t and fails the same check.
    if (picture < controller->Sprite_Gun.size()) {
      icon->sprite = controller->Sprite_Gun[picture];
      // The size comes from the sprite, so this follows the assignment.
      icon->SetNativeSize();
    }
  }
  SetLabel(text_Lv, "Lv." + unit.id);
  // Keeps the controller's price equal to the one just written on the button.
  if (controller) controller->nowBuyMoney = price;
}

void ComposeUIManager::ChangeBuySprite(bool /*Big*/) {}

// Sells the offered unit after checking for a free space and then for enough coins. Nothing is
// charged on a full board or a short balance; the player gets a tip instead.
void ComposeUIManager::ClickBuy() {
  SaveDataCom& save = SaveDataCom::Instance();
  // The guide moves on at the press itself, before the checks for space and coins.
  if (CombineGuide* guide = ShownGuide(Guide); guide && save.CombineGuideStep == 0) guide->GuideSetp2();
  ComposeGameController* controller = ComposeGameController::Instance();
  if (!controller || !controller->spacesManager.Get() || !controller->bowsManager.Get()) return;
  const std::vector<DroppableSpace*> free = controller->spacesManager->GetUnoccupied();
  if (free.empty()) {
    TipsManager::Instance()->TipsString(TipsType::NoSpace);
    PlayClick(AudioType::BuyFail);
    return;
  }
  // Copied because FreshBuyItem below overwrites NowRandomGun.
  const int g = save.NowRandomGun;
  const double price = UnitPrice(g);
  if (save.CoinsNum >= price) {
    if (save.CombineGuide) {
      controller->bowsManager->AddBow(g, true);
    } else {
      // During the tutorial the unit goes to the first free space. One exists, since an empty list
      // returned above.
      controller->bowsManager->AddBow(g, free.front(), false);
    }
    // The price was fixed before the purchase, so the raise affects only the next one.
    // FreshBuyItem comes after the raise so that the button shows the new price.
    PayCoins(price, "买枪");
    RaiseUnitPrice(g);
    PlayClick(AudioType::StoreBuy);
    FreshBuyItem();
  } else {
    TipsManager::Instance()->TipsAd(TipsType::NoCoins);
  }
  if (!save.CombineGuide && save.NowStep == 1) ++save.NowStep;
}

// The two flags differ: isOpen is the state the menu rests in or is heading for, while MenuIsOpen
// is true only during a slide. A press during a slide goes to CloseMenu, which ignores it.
void ComposeUIManager::ClickMenu() {
  if (!TutorialDone()) return;
  if (MenuIsOpen || isOpen) {
    CloseMenu();
    return;
  }
  MenuIsOpen = true;
  isOpen = true;
  if (platform::Node* menu = btn_Menu.Get()) {
    // The goal is relative to the present position, so a slide started in the middle of another
    // would end off its place; MenuIsOpen prevents that.
    platform::Tween::LocalMoveX(menu, menu->LocalPosition().x + kMenuSlide, 0.2f).OnComplete([this] {
      MenuIsOpen = false;
    });
  } else {
    MenuIsOpen = false;
  }
  platform::SetActive(btn_MenuClose, true);
  if (platform::Node* backdrop = btn_MenuClose.Get()) {
    if (auto* image = backdrop->GetComponent<platform::Image>()) {
      platform::Ref<platform::Image> target(image);
      // Fades the backdrop to an alpha of 80/255, about 0.31. The image is held by a checked
      // reference because the tween may outlive it.
      platform::Tween::To([target] { return target.Get() ? target->Alpha() : 0.0f; },
                          [target](float a) {
                            if (target.Get()) target->SetAlpha(a);
                          },
                          80.0f / 255.0f, 0.2f)
          .SetTarget(image);
    }
  }
  PlayClick(AudioType::Click);
}

void ComposeUIManager::CloseMenu() {
  // Does nothing while a slide runs or when the menu is already closed, so callers need not check
  // first.
  if (!TutorialDone() || MenuIsOpen || !isOpen) return;
  MenuIsOpen = true;
  isOpen = false;
  if (platform::Node* menu = btn_Menu.Get()) {
    platform::Tween::LocalMoveX(menu, menu->LocalPosition().x - kMenuSlide, 0.2f).OnComplete([this] {
      // The backdrop is switched off only when the slide ends, which leaves the fade below, also
      // 0.2 seconds long, time to be seen.
      platform::SetActive(btn_MenuClose, false);
      MenuIsOpen = false;
    });
  } else {
    platform::SetActive(btn_MenuClose, false);
    MenuIsOpen = false;
  }
  if (platform::Node* backdrop = btn_MenuClose.Get()) {
    if (auto* image = backdrop->GetComponent<platform::Image>()) {
      platform::Ref<platform::Image> target(image);
      platform::Tween::To([target] { return target.Get() ? target->Alpha() : 0.0f; },
                          [target](float a) {
                            if (target.Get()) target->SetAlpha(a);
                          },
                          0.0f, 0.2f)
          .SetTarget(image);
    }
  }
  PlayClick(AudioType::Click);
}

// The name panel is not on the panel stack, so pushing another panel does not put it away; it is
// hidden by hand.
void ComposeUIManager::OpenPanel(ComPanelType type) {
  PanelManager::Instance()->PushPanel(type, false);
  platform::SetActive(ChangeName, false);
}

void ComposeUIManager::ClickRotateWheel() {
  if (!TutorialDone()) return;
  PlayClick(AudioType::Click);
  OpenPanel(ComPanelType::RotateWheelPanel);
}

void ComposeUIManager::ClickShop() {
  if (!TutorialDone()) return;
  PlayClick(AudioType::Click);
  OpenPanel(ComPanelType::StorePanel);
}

void ComposeUIManager::ClickSignIn() {
  if (!TutorialDone()) return;
  PlayClick(AudioType::Click);
  OpenPanel(ComPanelType::SignInPanel);
  // Harmless when the menu is shut, because CloseMenu then returns at once.
  CloseMenu();
}

void ComposeUIManager::ClickVIP() {
  if (!TutorialDone()) return;
  PlayClick(AudioType::Click);
  OpenPanel(ComPanelType::VIPPanel);
}

// Offers the store popup once the coins cover the dearer of the two next card upgrades: with
// prices of 500 and 800 it waits for 800. A finished card counts as 0, and when both are finished
// there is no popup.
void ComposeUIManager::ShowStorePanel() {
  const GameManager& game = *GameManager::Instance();
  const SaveDataCom& save = SaveDataCom::Instance();
  const auto nextPrice = [](const std::vector<CardBuffInfo>& rows, int level) {
    // Owned levels count from 1 and rows from 0, so the owned level is also the index of the next
    // row. At level 2 the next price is in rows[2], the third row.
    const bool open = level < static_cast<int>(rows.size());
    return open ? static_cast<float>(CardPrice(rows[static_cast<size_t>(level)])) : 0.0f;
  };
  const float maxPrice = std::max(nextPrice(card1List, save.Card1Level), nextPrice(game.card2List, save.Card2Level));
  if (TutorialDone() && maxPrice != 0 && save.CoinsNum >= maxPrice) {
    PanelManager::Instance()->PushPanel(ComPanelType::StorePopPanel, false);
  }
}

void ComposeUIManager::ShowChangeName() {
  platform::SetActive(ChangeName, true);
  if (platform::Node* panel = ChangeName.Get()) {
    // Called at each showing so that the panel starts from the stored name and avatar, not from an
    // abandoned edit.
    if (auto* names = panel->GetComponent<ChangeNamePanel>()) names->OnEnter();
  }
}

void ComposeUIManager::ClickSetting() {
  PlayClick(AudioType::Click);
  SettingPopup::Of(*GetNode())->Show();
}

void ComposeUIManager::ClickWeather() {
  // The weather screen may have been made after this one: point it here again.
  HookWeatherScreen();
  WeatherPanel* weather = weather_.Get();
  // Works as a toggle: an active weather screen closes its garden, otherwise this screen hides its
  // own node.
  if (weather && weather->IsActiveAndEnabled()) {
    weather->CloseGarden();
  } else {
    GetNode()->SetShown(false);
  }
}

void ComposeUIManager::OnBtnCashoutClick() { PanelManager::Instance()->PushPanel(ComPanelType::CashOutPanel); }

// Only asks for the video. The gift is handed over in GiveLimitGift, when WatchADToGetLimitGift is
// broadcast.
void ComposeUIManager::ClickLimitTimeGift() {
  if (AdManager* ads = AdManager::ExistingInstance()) {
    ads->ShowVideo(14);
  } else {
    platform::Log::Warning("no video dispatcher for the limited-time gift");
  }
}

void ComposeUIManager::ClickSpeed() {
  if (!TutorialDone()) return;
  PlayClick(AudioType::Click);
  // Logging is optional and skipped without a log manager. The boost itself is added by
  // GiveSpeedBoost on SpeedAdCallBack.
  if (LogServerManager* log = LogServerManager::ExistingInstance()) log->TryPlayAd_AddSpeed();
  AdManager::Instance()->ShowVideo(kSpeedVideoRewardId);
}

void ComposeUIManager::GiveSpeedBoost() {
  if (ComposeGameController* controller = ComposeGameController::Instance())
    controller->AddSpeedBoost(kSpeedBoostSeconds);
}

// Leaves the amounts and their texts in the controller before the panel is pushed, so they are in
// place when it opens. No balance changes here.
void ComposeUIManager::OpenRewardPanel(int diamond, double coin) {
  if (ComposeGameController* controller = ComposeGameController::Instance()) {
    controller->CoinCount = 0;
    controller->DiamondCount = 0;
    controller->CoinCountStr = GameManager::GetString(coin);
    controller->CoinCount = coin;
    controller->DiamondCountStr = GameManager::GetString(diamond);
    controller->DiamondCount = diamond;
  }
  PanelManager::Instance()->PushPanel(ComPanelType::RewardPanel);
}

void ComposeUIManager::CheckAllRedPoint() {
  const SaveDataCom& save = SaveDataCom::Instance();
  const platform::DateTime now = platform::DateTime::Now();
  // The year is compared too, because the day number starts over: after a sign-in on day 364, day
  // 2 of the next year still counts as later.
  const bool canSignIn = now.DayOfYear() > save.LastSignInDay.DayOfYear() || now.Year() > save.LastSignInDay.Year();
  platform::SetActive(redPointCheckIn, canSignIn);
  platform::SetActive(VIP_RedPoint,
                      VIPLevelUpWaiting(save.VIPLevel, save.RewardAdTimes, GameManager::Instance()->Config));
  if (save.MaxGunLevel > 6) {
    platform::SetActive(Store_RedPoint, true);
    // This method runs on several events, so the pulse is created only when none is active;
    // otherwise pulses would pile up on the dot.
    if (!_StoreRedTween.IsActive() && Store_RedPoint.Get()) {
      platform::Node* dot = Store_RedPoint.Get();
      // Two yoyo loops make one swell to 1.1 and back, followed by a second of rest, repeated
      // endlessly.
      _StoreRedTween = platform::TweenSequence::Create()
                           .Append(platform::Tween::Scale(dot, 1.1f, 0.2f).SetLoops(2, platform::LoopType::Yoyo))
                           .AppendInterval(1)
                           .SetLoops(-1)
                           .SetTarget(dot);
    }
  } else {
    platform::SetActive(Store_RedPoint, false);
    if (_StoreRedTween.IsActive()) _StoreRedTween.Kill();
  }
}

void ComposeUIManager::GiveLimitGift() {
  SaveDataCom& save = SaveDataCom::Instance();
  // The visible icon decides which gift is paid, so it must still match the offer when the video
  // ends.
  if (Shown(moneyIcon)) {
    // Comes back to this screen's own OpenRewardPanel, which is subscribed to the event.
    ComEventCenter::Broadcast<ComEventTypeEnum::addRewardParPanel>(0, GameManager::Instance()->FreshRevenue() * 3600);
    --save.CurDayLastLimitCoinTimes;
  } else {
    // Raised before the call, so the controller already finds the new count in the record.
    save.NeedSendGunNum += 4;
    if (ComposeGameController* controller = ComposeGameController::Instance()) controller->Add4Guns(1);
  }
  if (platform::Node* button = giftLimitBtnTrans.Get()) {
    platform::Ref<platform::Node> target(button);
    // The button ends inactive at scale 0, so showing it again also needs its scale restored.
    platform::Tween::Scale(button, 0.0f, 0.3f).OnComplete([target] {
      if (target.Get()) target->SetActive(false);
    });
  }
}

void ComposeUIManager::OpenStorePopSmall() {
  if (platform::Node* bubble = smallPopStore.Get()) {
    // Ends a closing tween that may still run; otherwise both would pull the scale in opposite
    // directions.
    platform::TweenManager::Current().KillTweensOf(bubble, false);
    platform::Tween::Scale(bubble, 1.0f, 0.3f);
  }
}

void ComposeUIManager::CloseStorePopSmall() {
  platform::Log::Info("关闭小窗口");
  if (platform::Node* bubble = smallPopStore.Get()) {
    platform::TweenManager::Current().KillTweensOf(bubble, false);
    platform::Tween::Scale(bubble, 0.0f, 0.3f);
  }
}

// Repeated calls with the same value change nothing, because the active tween is checked first.
void ComposeUIManager::CoinShake(bool isShake) {
  platform::Node* icon = CoinIcon.Get();
  if (isShake && !_CoinShake.IsActive()) {
    SetScale(icon, 1);
    if (icon) _CoinShake = platform::Tween::Scale(icon, 1.2f, 0.1f).SetLoops(-1, platform::LoopType::Yoyo);
  } else if (!isShake && _CoinShake.IsActive()) {
    _CoinShake.Kill();
    _CoinShake = platform::Tween();
    // The kill can stop the pulse anywhere between 1 and 1.2, so the scale is put back by hand.
    SetScale(icon, 1);
  }
}

void ComposeUIManager::InitWangZhuan() {
  OnPress(Btn_CashOut, &ComposeUIManager::OnBtnCashoutClick);
  if (platform::Node* cashOut = Btn_CashOut.Get()) {
    // One round takes 2.1 seconds: three steps of 0.2 and a pause of 1.5.
    _CashOutPulse = platform::TweenSequence::Create()
                        .Append(platform::Tween::Scale(cashOut, 1.05f, 0.2f))
                        .Append(platform::Tween::Scale(cashOut, 0.95f, 0.2f))
                        .Append(platform::Tween::Scale(cashOut, 1.0f, 0.2f))
                        .AppendInterval(1.5f)
                        .SetLoops(-1)
                        .SetTarget(cashOut);
    cashOut->SetActive(true);
  }
  if (HeadBG.Get() && HeadBG_B.Get()) {
    HeadBG->sprite = HeadBG_B->sprite;
    HeadBG->SetNativeSize();
  }
  SetLabel(text_Money, CashBalanceLabel(SaveDataCom::Instance().RMB_Number));
  platform::SetActive(go_Money, true);
}

void ComposeUIManager::AddRmb() {
  const float balance = SaveDataCom::Instance().RMB_Number;
  const float pending = GameManager::Instance()->AddNum;
  // A refused amount ends here, before the flight and before any change to the balance.
  if (!CanAddCash(balance, pending)) return;
  if (MoneyFlyManager* flight = MoneyflyMgr.Get()) flight->MoneyFly(true, {});
  // The balance changes at once, while the label follows 1.3 seconds later, after the flight has
  // started.
  Wallet::AddCash(pending);
  // The screen is passed as a parameter because parameters are copied into the coroutine's frame.
  // A capture would live in the temporary lambda, which is gone when the wait ends.
  StartSequence([](ComposeUIManager* self) -> platform::Sequence {
    co_await platform::Wait(1.3);
    // The record is read again after the wait, so with two quick gains the label shows the newest
    // total.
    SetLabel(self->text_Money, CashBalanceLabel(SaveDataCom::Instance().RMB_Number));
  }(this));
}

}  // namespace game
