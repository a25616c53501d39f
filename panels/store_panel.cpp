/*
 * Fills two lists, units for sale and two kinds of privilege card, by copying a template row per
 * entry and naming each copy after its index. Click handlers parse that name to learn what is
 * being bought, so row names must stay plain numbers. The stage's sales row decides how a unit is
 * sold, while the saved card levels split the cards into owned, offered and waiting. Awake builds
 * the rows once; entering the panel and buying only refresh or reorder them. A free unit takes a
 * detour through a video, with adNum holding the choice until the event arrives.
 */
#include "panels/store_panel.h"

#include <algorithm>
#include <string>

#include "board/bows_manager.h"
#include "board/compose_game_controller.h"
#include "board/spaces_manager.h"
#include "board/unit_price.h"
#include "core/com_event_center.h"
#include "core/game_manager.h"
#include "core/number_text.h"
#include "core/panel_manager.h"
#include "core/save_data_com.h"
#include "core/tables/table_lookups.h"
#include "panels/feature_panel_parts.h"
#include "panels/list_rows.h"
#include "panels/store_purchases.h"
#include "panels/tips_manager.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/sequence.h"
#include "platform/ui/image.h"
#include "reporting/log_server_manager.h"

namespace game {
namespace {

std::string Text(std::string_view key) { return PanelManager::Instance()->GetStrLanguage(std::string(key)); }

// The sales row of the current stage; a stage without a row fails the caller.
const QuickBuyData& StageRow() {
  // MaxGunLevel counts from one and the table from zero, so level 1 reads row 0.
  const ComposeGameController* controller = ComposeGameController::Instance();
  if (!controller) throw platform::ProgrammingError("the store needs the board screen");
  return RowAt(controller->QuickBuyPool.quickBuyPools, SaveDataCom::Instance().MaxGunLevel - 1,
               "ComResources/Data/QuickBuyPool");
}

// An empty list gives 0, and since no row index is below 0, such a stage sells nothing for that
// currency.
int FirstOf(const std::vector<std::int32_t>& levels) { return levels.empty() ? 0 : levels.front(); }

bool HasFreeSlot() {
  const ComposeGameController* controller = ComposeGameController::Instance();
  return controller && controller->spacesManager.Get() && !controller->spacesManager->GetUnoccupied().empty();
}

// A unit purchase goes on when the player has the money (else the video
// offer for what is lacking) and the board a free slot (else the tip).
bool MayBuyUnit(bool affordable, TipsType lacking) {
  // Money is tested before space, so a player who lacks both gets the video offer and not the tip
  // about the board.
  if (!affordable) {
    TipsManager::Instance()->TipsAd(lacking);
    return false;
  }
  if (!HasFreeSlot()) {
    TipsManager::Instance()->TipsString(TipsType::NoSpace);
    return false;
  }
  return true;
}

// Runs one row's part of an operation: a malformed row fails alone.
template <class Step>
void ForRow(platform::Node* row, Step&& step) {
  // The step runs inside this call, which is why callers may capture their locals by reference.
  platform::RunGuardedAt([row] { return "store row " + row->name; }, std::forward<Step>(step));
}

}  // namespace

// The list is found through its template row, so without a template there is no content and the
// builder returns early.
platform::Node* StorePanel::weaponContent() const { return WeaponItem ? WeaponItem->Parent() : nullptr; }

platform::Node* StorePanel::privilegeContent() const { return PrivilegeItem ? PrivilegeItem->Parent() : nullptr; }

void StorePanel::Awake() {
  // The card lists have to be in place before the rows are built: the discount label searches the
  // second one and BuildCardRows makes a row for each entry of both.
  buff1CardPool = GameManager::Instance()->card1List;
  buff2CardPool = GameManager::Instance()->card2List;
  if (btn_Close) OnPressDown(btn_Close->GetNode(), [this] { Close(); });
  if (btn_Weapon) OnPressDown(btn_Weapon->GetNode(), [this] { ChangePanel(1); });
  if (btn_Privilege) OnPressDown(btn_Privilege->GetNode(), [this] { ChangePanel(2); });
  subscriptions_.Add<ComEventTypeEnum::VideoStoreSend>(this, &StorePanel::CallBack);
  ShowElement(PrivilegePanel.Get(), false);
  ShowElement(WeaponItem.Get(), false);
  ShowElement(PrivilegeItem.Get(), false);
  BuildWeaponRows();
  BuildCardRows();
  LayOutLists();
  SaveDataCom::Instance().LastWatchAdGiveGubTime = platform::DateTime::Now();
}

void StorePanel::BuildWeaponRows() {
  platform::Node* content = weaponContent();
  if (!content) return;
  // Read outside ForRow, so a stage without a sales row stops the whole build and not just one
  // row.
  const QuickBuyData& stage = StageRow();
  for (int n = 0; n < ComposeGameController::kUnitCount; ++n) {
    platform::Node* row = CopyRow(*WeaponItem, content, std::to_string(n));
    weaponList.emplace_back(row);
    platform::Node* button = row->Find("BuyButton");
    if (button) {
      // The listener hands over the button, and btnClick reaches the row as its parent; BuyButton
      // therefore has to stay a direct child of the row.
      MakeButton(*button).onClick.AddListener([this, button] { btnClick(button); });
      SetButtonPicture(button, blueBtnImage);
    }
    ForRow(row, [&] {
      const GunPropertyData& unit = UnitRow(n);
      SetTextAt(row, "ItemName", UnitDisplayName(unit));
      if (platform::Node* icon = row->Find("Icon")) ShowUnitPicture(icon->GetComponent<platform::Image>(), unit);
      SetTextAt(row, "ID", unit.id);
      SetDiscountLabel(row);
      // The tests run in order of priority, and AdGift counts from one. With AdGift 3, coinsBuy
      // starting at 5 and diamondBuy starting at 7, row 2 is free, the other rows from 0 to 4 cost
      // coins, rows 5 and 6 cost diamonds, and the rows from 7 on are locked.
      if (n + 1 == stage.AdGift) {
        ShowElement(row->Find("BuyButton/FreeImage"), true);
        SetTextAt(row, "BuyButton/FreeImage", Text("FREEGET"));
        SetButtonPicture(button, yellowBtnImage);
        ReportAdButtonShow("商店广告" + std::to_string(n + 1), "商店看广告买枪");
      } else if (n < FirstOf(stage.coinsBuy)) {
        ShowElement(row->Find("BuyButton/CoinsImage"), true);
        SetTextAt(row, "BuyButton/CoinsImage/BuyMoneyText", GameManager::GetString(UnitCoinPrice(n)));
      } else if (n < FirstOf(stage.diamondBuy)) {
        ShowElement(row->Find("BuyButton/DiamondImage"), true);
        SetTextAt(row, "BuyButton/DiamondImage/BuyDiamondText", unit.diamondPrice);
      } else {
        ShowElement(button, false);
        ShowElement(row->Find("Unlocked"), true);
        SetTextAt(row, "Unlocked", Text("locked"));
      }
    });
  }
}

// Card2Level 0 means no discount and hides the label. Otherwise the card is looked up by the
// level's digits anywhere in its name, the first match winning; without a match the label is shown
// with the text it already has.
void StorePanel::SetDiscountLabel(platform::Node* row) {
  platform::Node* label = row->Find("DiscountBg");
  const int level = SaveDataCom::Instance().Card2Level;
  if (level == 0) {
    ShowElement(label, false);
    return;
  }
  ShowElement(label, true);
  const std::string digits = std::to_string(level);
  const auto card = std::find_if(buff2CardPool.begin(), buff2CardPool.end(),
                                 [&](const CardBuffInfo& each) { return each.name.find(digits) != std::string::npos; });
  if (card != buff2CardPool.end()) SetTextAt(row, "DiscountBg/Text", card->discount + "%");
}

void StorePanel::BuildCardRows() {
  platform::Node* content = privilegeContent();
  if (!content) return;
  // These texts are the same for each card, so they are set once on the template before it is
  // copied.
  SetTextAt(PrivilegeItem.Get(), "CantBuy/HaveBuyText", Text("locked"));
  SetTextAt(PrivilegeItem.Get(), "HaveBuyText", Text("PURCHASED"));
  Buff1Btn = {};
  Buff2Btn = {};
  for (int j = 0; j < static_cast<int>(buff1CardPool.size()); ++j) BuildCardRow(1, j);
  for (int i = 0; i < static_cast<int>(buff2CardPool.size()); ++i) BuildCardRow(2, i);
  // Moving the owned rows of card 1 first and those of card 2 after them leaves the list ending in
  // two blocks, card 1 above card 2. BuyCard relies on that order when it places a newly bought
  // row.
  for (const auto& row : NeedSetToLast1) row->SetAsLastSibling();
  for (const auto& row : NeedSetToLast2) row->SetAsLastSibling();
  const std::string card1Digits = std::to_string(SaveDataCom::Instance().Card1Level);
  const bool card1Waiting = std::any_of(CantBuy1.begin(), CantBuy1.end(), [&](const auto& row) {
    return row->name.find(card1Digits) != std::string::npos;
  });
  if (NeedSetto2 && card1Waiting) NeedSetto2->SetSiblingIndex(2);
}

// The index is compared with the saved level of that card kind. At level 2, rows 0 and 1 are
// owned, row 2 is on offer and the rows from 3 on wait. Rows enter the waiting list in rising
// order, which SetCanbuy depends on.
void StorePanel::BuildCardRow(int card, int index) {
  const std::vector<CardBuffInfo>& rows = card == 1 ? buff1CardPool : buff2CardPool;
  const CardBuffInfo& info = rows[static_cast<std::size_t>(index)];
  platform::Node* row = CopyRow(*PrivilegeItem, privilegeContent(), std::to_string(index));
  SetTextAt(row, "ItemName", Text(info.name));
  SetTextAt(row, "DescText", Text(info.description));
  if (platform::Node* icon = row->Find("Icon")) {
    if (auto* image = icon->GetComponent<platform::Image>()) image->sprite = card == 1 ? Card1Sprite : Card2Sprite;
  }
  // Every row's button buys its card; it is on show only while its level is offered.
  platform::Node* button = row->Find("BuyButton");
  if (button) MakeButton(*button).onClick.AddListener([this, card, button] { BuyCard(card, button); });
  const int level = CardLevel(card);
  if (index < level) {
    ShowElement(row->Find("HaveBuyText"), true);
    (card == 1 ? NeedSetToLast1 : NeedSetToLast2).emplace_back(row);
  } else if (index == level) {
    (card == 1 ? Buff1Btn : Buff2Btn) = button;
    ShowElement(button, true);
    // Runs guarded so that a malformed price leaves the remaining card rows to be built.
    ForRow(row, [&] { SetCardButton(card, button); });
    if (card == 2) {
      NeedSetto2 = row;
      row->SetSiblingIndex(2);
    }
  } else {
    ShowElement(row->Find("CantBuy"), true);
    (card == 1 ? CantBuy1 : CantBuy2).emplace_back(row);
  }
}

// The offer's price as the table writes it, blue when the player can pay it.
void StorePanel::SetCardButton(int card, platform::Node* button) {
  const std::vector<CardBuffInfo>& rows = card == 1 ? buff1CardPool : buff2CardPool;
  const int level = CardLevel(card);
  const CardBuffInfo& offer = RowAt(rows, level, "Data/CardBuffInfo");
  SetTextAt(button, "CoinsImage/BuyMoneyText", offer.price);
  // Uses the same limit as BuyCard: coins equal to the price are enough, so a blue button is one
  // whose purchase goes through at that moment.
  SetButtonPicture(button, SaveDataCom::Instance().CoinsNum >= CardPrice(offer) ? blueBtnImage : grewBtnImage);
}

void StorePanel::SetButtonPicture(platform::Node* button, const platform::PictureRef& picture) {
  if (!button) return;
  if (auto* image = button->GetComponent<platform::Image>()) image->sprite = picture;
}

// Positions do not follow from a change of order alone, so this runs after the rows are built and
// again after BuyCard has moved them.
void StorePanel::LayOutLists() {
  StackRows(weaponContent(), kRowPitch);
  StackRows(privilegeContent(), kRowPitch);
}

void StorePanel::OnEnter() {
  PanelBase::OnEnter();
  ShowElement(WeaponPanel.Get(), false);
  ShowElement(PrivilegePanel.Get(), false);
  // The panel is passed as an argument because a coroutine keeps its parameters in its own frame.
  // A capture would live in the temporary lambda, which is gone by the time the wait ends.
  StartSequence("StoreRefresh", [](StorePanel* self) -> platform::Sequence {
    co_await platform::Wait(0.22);
    // WhitchPanel is read after the wait, so a tab pressed in the meantime is the one that stays
    // on show.
    ShowElement(self->WeaponPanel.Get(), self->WhitchPanel == 1);
    ShowElement(self->PrivilegePanel.Get(), self->WhitchPanel != 1);
    const int stage = SaveDataCom::Instance().MaxGunLevel;
    ScrollTo(self->privilegeContent(), 0);
    // From stage 6 on the list starts stage minus 6 rows down: stage 6 gives 0 and stage 8 gives
    // two row pitches.
    ScrollTo(self->weaponContent(), stage >= 6 ? kRowPitch * static_cast<float>(stage) - 6 * kRowPitch : 0);
    self->FreshWeapon();
    self->FreshBuff();
  }(this));
}

void StorePanel::FreshWeapon() {
  const QuickBuyData& stage = StageRow();
  for (std::size_t n = 0; n < weaponList.size(); ++n) {
    platform::Node* row = weaponList[n].Get();
    if (!row) continue;
    ForRow(row, [&] { FreshWeaponRow(row, static_cast<int>(n), stage); });
  }
}

// A row can change its kind of sale when the stage rises, so each selling branch hides the
// elements of the other kinds as well as showing its own. btnClick reads those elements to decide
// how to charge; leaving an old one active could make it take the wrong currency.
void StorePanel::FreshWeaponRow(platform::Node* row, int n, const QuickBuyData& stage) {
  SetDiscountLabel(row);
  platform::Node* button = row->Find("BuyButton");
  platform::Node* free = row->Find("BuyButton/FreeImage");
  platform::Node* coins = row->Find("BuyButton/CoinsImage");
  platform::Node* diamonds = row->Find("BuyButton/DiamondImage");
  platform::Node* locked = row->Find("Unlocked");
  if (n + 1 == stage.AdGift) {
    ShowElement(diamonds, false);
    ShowElement(coins, false);
    ShowElement(locked, false);
    SetTextAt(row, "BuyButton/FreeImage", Text("FREEGET"));
    ShowElement(free, true);
    SetButtonPicture(button, yellowBtnImage);
  } else if (n < FirstOf(stage.coinsBuy)) {
    const double price = UnitCoinPrice(n);
    SetTextAt(row, "BuyButton/CoinsImage/BuyMoneyText", GameManager::GetString(price));
    ShowElement(diamonds, false);
    ShowElement(free, false);
    ShowElement(locked, false);
    ShowElement(coins, true);
    SetButtonPicture(button, price < SaveDataCom::Instance().CoinsNum ? blueBtnImage : grewBtnImage);
  } else if (n < FirstOf(stage.diamondBuy)) {
    SetTextAt(row, "BuyButton/DiamondImage/BuyDiamondText", UnitRow(n).diamondPrice);
    ShowElement(free, false);
    ShowElement(coins, false);
    ShowElement(locked, false);
    ShowElement(diamonds, true);
    SetButtonPicture(button, blueBtnImage);
  } else {
    ShowElement(button, false);
    ShowElement(locked, true);
    // Returns early because the line after the branches would show the button again on a locked
    // row.
    return;
  }
  ShowElement(button, true);
}

void StorePanel::FreshBuff() {
  // Only the offered row of each card has a price that depends on the player's coins. The
  // reference is empty once no further card is on offer, and then nothing is refreshed.
  if (platform::Node* button = Buff1Btn.Get()) ForRow(button->Parent(), [&] { SetCardButton(1, button); });
  if (platform::Node* button = Buff2Btn.Get()) ForRow(button->Parent(), [&] { SetCardButton(2, button); });
}

void StorePanel::ChangePanel(int whitch) {
  WhitchPanel = whitch;
  ShowElement(WeaponPanel.Get(), whitch == 1);
  ShowElement(PrivilegePanel.Get(), whitch != 1);
  if (btn_Weapon) SetButtonPicture(btn_Weapon->GetNode(), whitch == 1 ? yellowImage : grewImage);
  if (btn_Privilege) SetButtonPicture(btn_Privilege->GetNode(), whitch == 1 ? grewImage : yellowImage);
  PlayEffect(AudioType::Click);
}

void StorePanel::Close() {
  ShowElement(WeaponPanel.Get(), false);
  ShowElement(PrivilegePanel.Get(), false);
  PlayEffect(AudioType::Click);
  PopTopPanel();
}

// The way of paying is taken from the element on show and not worked out again from the stage, so
// the player is charged in the currency the button displayed. A refused purchase returns before
// anything is paid or handed out.
void StorePanel::btnClick(platform::Node* button) {
  platform::Node* row = button->Parent();
  const int n = ParseInt32(row->name);
  SaveDataCom& save = SaveDataCom::Instance();
  const auto shown = [row](const char* path) {
    const platform::Node* node = row->Find(path);
    return node && node->ActiveSelf();
  };
  if (shown("BuyButton/CoinsImage")) {
    const double price = UnitCoinPrice(n);
    if (!MayBuyUnit(save.CoinsNum >= price, TipsType::NoCoins)) return;
    PayCoins(price, "买枪");
    ReportShopTrade("枪", std::to_string(n), "金币", -price);
    PlayEffect(AudioType::StoreBuy);
    // The price was read and paid before this raise, so the increase applies to the next purchase;
    // the label is then written with the new price.
    RaiseUnitPrice(n);
    SetTextAt(row, "BuyButton/CoinsImage/BuyMoneyText", GameManager::GetString(UnitCoinPrice(n)));
  } else if (shown("BuyButton/DiamondImage")) {
    // The table holds the diamond price as text, which the row shows unchanged; it becomes a
    // number here for the comparison and the payment.
    const int price = ParseInt32(UnitRow(n).diamondPrice);
    if (!MayBuyUnit(save.DiamondNum >= price, TipsType::NoDiamond)) return;
    PayDiamonds(price, "买枪");
    ReportShopTrade("枪", std::to_string(n), "钻石", -price);
    if (LogServerManager* log = LogServerManager::ExistingInstance()) log->Combo_DiamondForBuyGuns();
    PlayEffect(AudioType::StoreBuy);
  } else {
    if (shown("BuyButton/FreeImage")) {
      // Nothing is handed out yet: CallBack reads adNum when the video's event comes, so a later
      // free click before then replaces the choice.
      adNum = n;
      RequestVideo(kVideoRewardId);
    }
    // A free or locked row ends here, and only paid purchases reach the AddItem broadcast below.
    FreshWeapon();
    return;
  }
  ComEventCenter::Broadcast<ComEventTypeEnum::AddItem>(n, 1);
  ComEventCenter::Broadcast<ComEventTypeEnum::FreshBuyGun>();
  FreshWeapon();
}

void StorePanel::CallBack() {
  PlayEffect(AudioType::StoreBuy);
  SaveDataCom& save = SaveDataCom::Instance();
  // ExtraGuns may hold no value yet, and it has to hold a list before push_back can reach through
  // it.
  if (!save.ExtraGuns) save.ExtraGuns.emplace();
  save.ExtraGuns->push_back(adNum);
  if (ComposeGameController* controller = ComposeGameController::Instance()) controller->Add4Guns(3);
  save.LastWatchAdGiveGubTime = platform::DateTime::Now();
}

void StorePanel::BuyCard1(platform::Node* button) { BuyCard(1, button); }

void StorePanel::BuyCard2(platform::Node* button) { BuyCard(2, button); }

// Serves both card kinds. The price comes from the row's own index, and the coins are checked
// before any state changes, so a failed purchase leaves level, lists and row order as they were.
void StorePanel::BuyCard(int card, platform::Node* button) {
  platform::Node* row = button->Parent();
  const int j = ParseInt32(row->name);
  const std::vector<CardBuffInfo>& rows = card == 1 ? buff1CardPool : buff2CardPool;
  const double price = CardPrice(RowAt(rows, j, "Data/CardBuffInfo"));
  if (SaveDataCom::Instance().CoinsNum < price) {
    TipsManager::Instance()->TipsAd(TipsType::NoCoins);
    PlayEffect(AudioType::BuyFail);
    return;
  }
  PayCoins(price, "特权");
  ReportShopTrade("特权", std::to_string(j), "金币", -price);
  PlayEffect(AudioType::StoreBuy);
  if (card == 1) {
    RaiseCardLevel(1);
    NeedSetToLast1.emplace_back(row);
    ShowElement(button, false);
    ShowElement(row->Find("HaveBuyText"), true);
    // With no owned card 2 row there is no lower block to stay above, so the bought row simply
    // goes last.
    if (NeedSetToLast2.empty() || !NeedSetToLast2.front()) {
      row->SetAsLastSibling();
    } else {
      const int before = NeedSetToLast2.front()->SiblingIndex();
      // Taking a row out from above the block shifts the block up by one, hence the minus one.
      // With the bought row at 1 and the block starting at 5, the row goes to 4 and the block
      // still starts at 5; from a place below the block, the row takes index 5 itself and pushes
      // the block down.
      row->SetSiblingIndex(row->SiblingIndex() < before ? before - 1 : before);
    }
    SetCanbuy(1);
  } else {
    NeedSetToLast2.emplace_back(row);
    ShowElement(button, false);
    ShowElement(row->Find("HaveBuyText"), true);
    row->SetAsLastSibling();
    // The level rises first so the next offer is found by its digits.
    RaiseCardLevel(2);
    SetCanbuy(2);
    // The discount label on the unit rows depends on Card2Level, so they are refreshed after the
    // level has risen.
    FreshWeapon();
  }
  LayOutLists();
}

// Needs the raised level. The old offer is dropped first, so after the last card FreshBuff finds
// no button to update.
void StorePanel::SetCanbuy(int card) {
  (card == 1 ? Buff1Btn : Buff2Btn) = {};
  std::vector<platform::Ref<platform::Node>>& waiting = card == 1 ? CantBuy1 : CantBuy2;
  const std::string digits = std::to_string(CardLevel(card));
  // Names are matched by containing the digits, which works because the rows are stored in rising
  // order: at level 1, row 1 is met before row 10. Rows offered earlier stay in the list, and
  // their smaller numbers cannot contain the digits of a higher level.
  const auto next = std::find_if(waiting.begin(), waiting.end(),
                                 [&](const auto& row) { return row && row->name.find(digits) != std::string::npos; });
  if (next == waiting.end()) return;
  platform::Node* row = next->Get();
  platform::Node* button = row->Find("BuyButton");
  (card == 1 ? Buff1Btn : Buff2Btn) = button;
  ForRow(row, [&] { SetCardButton(card, button); });
  ShowElement(button, true);
  ShowElement(row->Find("CantBuy"), false);
  // The new offer goes to index 1 for card 1 and index 2 for card 2, near the top of the list; the
  // caller lays the rows out afterwards.
  row->SetSiblingIndex(card);
}

}  // namespace game
