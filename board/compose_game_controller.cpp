/*
 * Runs the timed side of the board: on creation it loads the tables and completes the saved lists,
 * then the frame update and a few named sequences hand out boxes and count down the speed and
 * income boosts. The box loops wait for a free slot, draw from the table row of the highest unit
 * level reached, and broadcast AddItem with a unit index and a box number. The flags gun1, gunBig1
 * and gun4 order them: free boxes wait while queued ones run, and the big box waits for both.
 * Boost times, levels and queued boxes live in SaveDataCom, the free-box counters in the
 * controller.
 */
#include "board/compose_game_controller.h"

#include <algorithm>

#include "board/board_numbers.h"
#include "board/board_services.h"
#include "board/spaces_manager.h"
#include "core/com_event_center.h"
#include "core/game_manager.h"
#include "core/get_const.h"
#include "core/save_data_com.h"
#include "core/tables/json_tables.h"
#include "core/tables/pool_files.h"
#include "core/wallet.h"
#include "platform/res/resources.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/log.h"
#include "platform/runtime/random.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/time.h"
#include "reporting/log_server_manager.h"

namespace game {

void ComposeGameController::Awake() {
  BoardServices::ClearPanelsAndPool();
  Sprite_Gun.clear();
  for (int i = 1; i <= kUnitCount; ++i) {
    // Files are numbered from 1 but the list from 0, so picture 1 lands in Sprite_Gun[0]. The
    // clear above keeps that offset right if Awake runs again.
    Sprite_Gun.push_back(platform::LoadPicture(std::string(GetConst::RESOURCE_GUNUIPATH) + std::to_string(i)));
  }
  SignInPool = LoadPool<::game::SignInPool>();
  AirDropPool = LoadPool<::game::AirDropPool>();
  QuickBuyPool = LoadPool<::game::QuickBuyPool>();
  LuckyWheelPool = LoadPool<::game::LuckyWheelPool>();
  FreeLevelUpPool = LoadPool<::game::FreeLevelUpPool>();
  freeGiftPool = platform::Resources::LoadText(kFreeGiftInfoPath);
  PlayerLevelData = platform::Resources::LoadText(kPlayerLevelsInfoPath);
  playerLevelsInfo = ParsePlayerLevelsTable(PlayerLevelData);
  freeGiftInfo = ParseFreeGiftTable(freeGiftPool);

  // Has to follow the parsing above, because it searches playerLevelsInfo for the saved level.
  GetMaxExp();

  SaveDataCom& save = SaveDataCom::Instance();
  if (!save.BeiList) save.BeiList.emplace();
  if (!save.PlantList) save.PlantList.emplace();
  // The lists are only extended, so existing entries stay as they are: a save with 12 slots gets 8
  // empty ones and no starting unit, since index 9 is already there.
  while (save.PlantList->size() < 20) {
    // A fresh board starts with one level-1 unit on slot 9.
    if (save.PlantList->size() == 9) {
      save.PlantList->push_back(PlantSaveData(0));
    } else {
      save.PlantList->push_back(std::nullopt);
    }
  }
  while (save.BeiList->size() < static_cast<size_t>(kUnitCount)) save.BeiList->push_back(1.0);

  GetFreshDiscount();
}

void ComposeGameController::Start() {
  StartSpeedTime();
  StartIncomeTime();
  StartSequence("FirstBigBox", FirstBigBoxWait());
}

// Brings the first big box as soon as CanOpenBigBox holds, without the 59 seconds that Update
// counts. It ends after that one box; later ones come from the timer.
platform::Sequence ComposeGameController::FirstBigBoxWait() {
  co_await platform::Until([this] { return CanOpenBigBox(); });
  AddOneBigBox();
}

// Both gift timers stand still on other screens and until the combine guide is done, so that time
// earns no boxes.
void ComposeGameController::Update() {
  if (platform::Runtime::Current().Scenes().ActiveScene().Name() != kGameScreen) return;
  SaveDataCom& save = SaveDataCom::Instance();
  if (!save.CombineGuide) return;
  const float step = platform::Time::DeltaTime();
  FreeGiftTime += step;
  FreeBigGiftTime += step;
  // A free box is due every 20 seconds, or every 8 while the highest unit level is 4 or less. The
  // timer restarts even when the board is full, so a missed box is dropped and not saved up.
  if (FreeGiftTime >= 20 || (save.MaxGunLevel <= 4 && FreeGiftTime >= 8)) {
    if (HasFreeSlot()) {
      freeNum += 1;
      AddFreeGuns();
    }
    FreeGiftTime = 0;
  }
  // This timer is reset only when a box is granted. If 59 seconds pass while the conditions fail,
  // it keeps growing and the box comes on the first frame they hold.
  if (FreeBigGiftTime >= 59 && CanOpenBigBox()) {
    freeBigNum = 1;
    AddFreeBigGuns();
    FreeBigGiftTime = 0;
  }
}

void ComposeGameController::OnApplicationFocus(bool focused) {
  platform::Log::Info(focused ? "返回到游戏 刷新用户数据" : "离开游戏 激活推送");
}

// An unset spacesManager counts as a full board, so the box loops keep waiting.
bool ComposeGameController::HasFreeSlot() const { return spacesManager && !spacesManager->GetUnoccupied().empty(); }

void ComposeGameController::AddCoins(double coin) { Wallet::AddCoins(coin); }

void ComposeGameController::AddDiamond(int diamond) { Wallet::AddDiamond(diamond); }

void ComposeGameController::ChangeSpeed(float num) {
  SaveDataCom::Instance().speed = num;
  ComEventCenter::Broadcast<ComEventTypeEnum::FreshSpeed>();
}

void ComposeGameController::StartSpeedTime() { StartSequence("SpeedTime", SpeedLoop()); }
void ComposeGameController::StopSpeedTime() { StopSequence("SpeedTime"); }

// The seconds are added to what is left: 30 left and 60 won make 90. They must be in place before
// the loop starts, as its first pass already subtracts one and ends the boost at zero or below.
void ComposeGameController::AddSpeedBoost(float seconds) {
  SaveDataCom::Instance().LastSpeedTime += seconds;
  ChangeSpeed(2);
  StartSpeedTime();
  ComEventCenter::Broadcast<ComEventTypeEnum::FreshSpeedTime>();
}

// Takes a second off before each wait. Started with 0, the time becomes -1 and the same pass puts
// the speed back to 1 and the time to 0. With IsSpeedTimeInfinite set the loop goes on at any
// value, and the time simply runs below zero.
platform::Sequence ComposeGameController::SpeedLoop() {
  while (true) {
    SaveDataCom& save = SaveDataCom::Instance();
    save.LastSpeedTime -= 1;
    if (save.speed != 2) ChangeSpeed(2);
    if (!save.IsSpeedTimeInfinite && save.LastSpeedTime <= 0) {
      ChangeSpeed(1);
      save.LastSpeedTime = 0;
      co_return;
    }
    co_await platform::Wait(1);
  }
}

// Start calls this whether or not a boost is left; the sound and the falling coins come only when
// there is time to run.
void ComposeGameController::StartIncomeTime() {
  StartSequence("IncomeTime", IncomeLoop());
  if (SaveDataCom::Instance().LastIncomeTime > 0) {
    BoardServices::PlaySound(board_sound::Drop);
    PlayDropJinbi(true);
  }
}

void ComposeGameController::StopIncomeTime() {
  PlayDropJinbi(false);
  StopSequence("IncomeTime");
}

platform::Sequence ComposeGameController::IncomeLoop() {
  while (true) {
    SaveDataCom& save = SaveDataCom::Instance();
    platform::Log::Info("SaveDataCom.Instance.LastIncomeTime ==" + std::to_string(save.LastIncomeTime));
    save.LastIncomeTime -= 1;
    if (save.LastIncomeTime > 0) {
      co_await platform::Wait(1);
      continue;
    }
    // The wheel's share of the income is taken back once: the flag is cleared along with it, so a
    // later end of the loop leaves income alone. An income of 10 drops to 1 here.
    if (save.isInWheelIncome) {
      save.isInWheelIncome = false;
      save.income -= 9;
    }
    ComEventCenter::Broadcast<ComEventTypeEnum::FreshIncome>();
    StopIncomeTime();
    save.LastIncomeTime = 0;
    co_return;
  }
}

// The CoinShake event follows 0.1 seconds later with the same flag, and is sent even when no
// particle node is set.
void ComposeGameController::PlayDropJinbi(bool IsOpen) {
  if (platform::Node* coins = DropCoinsParticle.Get()) {
    // Switching it off first restarts the effect.
    coins->SetActive(false);
    if (IsOpen) coins->SetActive(true);
  }
  StartSequence("CoinShake", CoinShakeLater(IsOpen));
}

platform::Sequence ComposeGameController::CoinShakeLater(bool isOpen) {
  co_await platform::Wait(0.1);
  ComEventCenter::Broadcast<ComEventTypeEnum::CoinShake>(isOpen);
}

// The copy is moved into place before it is switched on, so it doesn't show at its former position
// first. Without a ParticlePool node it is parented to the controller's own node; a null origin
// throws.
platform::Node* ComposeGameController::CloneParToPlay(const std::string& name, platform::Node* origin, float time,
                                                      platform::Vec2 position) {
  if (!origin) throw platform::ProgrammingError("effect \"" + name + "\" has no origin");
  platform::Node* parent = ParticlePool ? ParticlePool.Get() : GetNode();
  platform::Node* effect = BoardServices::TakePooled(name, *origin, time, parent);
  effect->SetWorldPosition(position);
  effect->SetActive(true);
  return effect;
}

float ComposeGameController::GetTimeMoney(float second) const {
  return static_cast<float>(GameManager::Instance()->FreshRevenue()) * second;
}

// Discount is the share still to pay: a table value of 15 gives 1 - 0.15 = 0.85. Card level 0
// leaves it untouched, and a level beyond the table uses the last row, so level 12 with 10 rows
// reads row 10.
void ComposeGameController::GetFreshDiscount() {
  const SaveDataCom& save = SaveDataCom::Instance();
  if (save.Card2Level <= 0) return;
  const auto& rows = GameManager::Instance()->card2List;
  if (rows.empty()) throw platform::ProgrammingError("the discount card has no rows");
  const size_t k = std::min(static_cast<size_t>(save.Card2Level), rows.size());
  const float percent = static_cast<float>(BoardTableDouble(rows[k - 1].discount, "discount"));
  Discount = 1.0f - percent * 0.01f;
}

// Levels are compared as text because the table keeps them as strings. With 50 of 200 points it
// broadcasts 0.25. If no row matches, NowMaxExp keeps its old value and the bar is sent as full; a
// requirement of 0 also gives a full bar and avoids a division by zero.
void ComposeGameController::GetMaxExp() {
  const SaveDataCom& save = SaveDataCom::Instance();
  const std::string level = std::to_string(save.PlayerLevel);
  float fill = 1;
  for (const PlayerLevelsInfo& row : playerLevelsInfo) {
    if (row.playerLevel == level) {
      NowMaxExp = BoardTableInt(row.levelUpEXP, "levelUpEXP");
      fill = NowMaxExp > 0 ? static_cast<float>(save.PlayerExp) / static_cast<float>(NowMaxExp) : 1.0f;
      break;
    }
  }
  ComEventCenter::Broadcast<ComEventTypeEnum::FreshExp>(fill, true);
}

// With a limit of 100, going from 90 to 95 only adds the points, while reaching 100 also levels
// up. From level 30 on, points are still added but no level follows.
void ComposeGameController::AddExp(int exp) {
  const SaveDataCom& save = SaveDataCom::Instance();
  LogServerManager* reporting = LogServerManager::ExistingInstance();
  if (save.PlayerExp + exp < NowMaxExp) {
    if (reporting) reporting->gt_levelup(exp, save.PlayerLevel, "CombineGun");
    Wallet::AddExp(exp, NowMaxExp);
    return;
  }
  Wallet::AddExp(exp, NowMaxExp);
  if (save.PlayerLevel >= 30) return;
  // LevelUp runs only afterwards, so the new level is reported as PlayerLevel + 1.
  if (reporting) reporting->gt_levelup(exp, save.PlayerLevel + 1, "CombineGun");
  Wallet::LevelUp(NowMaxExp);
  GameManager* manager = GameManager::Instance();
  if (manager->TryGetMoney()) {
    manager->CashRewardType = eCashType::PlayerLvup;
    BoardServices::PushPanel("GetCashPanel");
  } else {
    BoardServices::PushPanel("PlayerLevelPanel");
  }
  // Comes last so that NowMaxExp stays the old level's limit until LevelUp has used it, and is
  // then read again for the saved level.
  GetMaxExp();
}

// Rows are found by position: highest level 7 reads index 6. A level outside the table throws
// here, before the vector is read out of range. The reference points into freeGiftInfo and holds
// only while that vector is unchanged.
const FreeGiftInfo& ComposeGameController::FreeGiftRow() const {
  const int row = SaveDataCom::Instance().MaxGunLevel - 1;
  if (row < 0 || static_cast<size_t>(row) >= freeGiftInfo.size()) {
    throw platform::ProgrammingError("no free gift row for the highest unit level " + std::to_string(row + 1));
  }
  return freeGiftInfo[static_cast<size_t>(row)];
}

const AirDropData& ComposeGameController::AirDropRow() const {
  const int row = SaveDataCom::Instance().MaxGunLevel - 1;
  if (row < 0 || static_cast<size_t>(row) >= AirDropPool.airDropDatas.size()) {
    throw platform::ProgrammingError("no air-drop row for the highest unit level " + std::to_string(row + 1));
  }
  return AirDropPool.airDropDatas[static_cast<size_t>(row)];
}

bool ComposeGameController::CanOpenBigBox() const {
  const SaveDataCom& save = SaveDataCom::Instance();
  return HasFreeSlot() && save.CombineGuide && save.MaxGunLevel > 5 && BoardServices::IsVideoReady();
}

// A running loop needs no second start: it checks freeNum after each box and picks up whatever
// Update has added meanwhile.
void ComposeGameController::AddFreeGuns() {
  if (freeNum > 0 && !gun1) StartSequence("FreeGuns", FreeGunsLoop());
}

platform::Sequence ComposeGameController::FreeGunsLoop() {
  gun1 = true;
  while (true) {
    co_await platform::Wait(0.06);
    // Checked again for each box, since the one before may have filled the last slot or a queued
    // run may have begun.
    co_await platform::Until([this] { return HasFreeSlot() && !gun4; });
    const float u = platform::Random::Value();
    const FreeGiftInfo& row = FreeGiftRow();
    // The weight is a percentage: 70 becomes 0.7, so a draw of 0.5 takes randomLevel1 and 0.8
    // takes randomLevel2. The table holds levels, hence the level - 1 sent below.
    const float weight = static_cast<float>(BoardTableDouble(row.randomWeight, "randomWeight")) * 0.01f;
    const int level =
        u >= weight ? BoardTableInt(row.randomLevel2, "randomLevel2") : BoardTableInt(row.randomLevel1, "randomLevel1");
    ComEventCenter::Broadcast<ComEventTypeEnum::AddItem>(level - 1, 2);
    freeNum -= 1;
    if (freeNum <= 0) break;
  }
  gun1 = false;
}

void ComposeGameController::AddOneBigBox() {
  freeBigNum = 1;
  AddFreeBigGuns();
}

// Requests don't pile up: while gunBig1 is set another call starts nothing, and the loop sets
// freeBigNum to 0 at its end.
void ComposeGameController::AddFreeBigGuns() {
  if (freeBigNum > 0 && !gunBig1) StartSequence("BigBox", BigBoxLoop());
}

platform::Sequence ComposeGameController::BigBoxLoop() {
  gunBig1 = true;
  co_await platform::Wait(0.06);
  co_await platform::Until([this] { return HasFreeSlot() && !gun4 && !gun1; });
  const float u = platform::Random::Value();
  // The air-drop weight is compared as it stands, without the 0.01 used for free gifts: 0.7 here
  // means what 70 means there.
  const AirDropData& row = AirDropRow();
  const int drawn = u >= row.randomWeight ? row.randomLevel2 : row.randomLevel1;
  // The drawn value is a unit index here, capped at the highest index reached.
  const int index = std::min(SaveDataCom::Instance().MaxGunLevel - 1, drawn);
  ComEventCenter::Broadcast<ComEventTypeEnum::AddItem>(index, 4);
  freeBigNum = 0;
  gunBig1 = false;
}

// When ExtraGuns holds units, the loop runs with box number 1 for everything it sends; boxIndex is
// used only when NeedSendGunNum alone is waiting.
void ComposeGameController::Add4Guns(int boxIndex) {
  SaveDataCom& save = SaveDataCom::Instance();
  if (save.ExtraGuns && !save.ExtraGuns->empty()) {
    StartSequence("QueuedBoxes", QueuedBoxesLoop(1));
  } else if (save.NeedSendGunNum > 0 && !gun4) {
    StartSequence("QueuedBoxes", QueuedBoxesLoop(boxIndex));
  }
}

platform::Sequence ComposeGameController::QueuedBoxesLoop(int boxIndex) {
  gun4 = true;
  while (true) {
    co_await platform::Wait(0.06);
    co_await platform::Until([this] { return HasFreeSlot(); });
    SaveDataCom& save = SaveDataCom::Instance();
    if (save.ExtraGuns && !save.ExtraGuns->empty()) {
      const int index = save.ExtraGuns->front();
      save.ExtraGuns->erase(save.ExtraGuns->begin());
      ComEventCenter::Broadcast<ComEventTypeEnum::AddItem>(index, 1);
    } else if (save.NeedSendGunNum > 0) {
      const float u = platform::Random::Value();
      const AirDropData& row = AirDropRow();
      // Unlike in the big box, the drawn value is a level here, so level 5 is sent as index 4.
      const int level = u >= row.randomWeight ? row.randomLevel2 : row.randomLevel1;
      ComEventCenter::Broadcast<ComEventTypeEnum::AddItem>(level - 1, boxIndex);
      save.NeedSendGunNum -= 1;
    }
    // Goes on until both queues are empty; only then is gun4 cleared, which lets the free-box and
    // big-box loops continue.
    if (save.NeedSendGunNum > 0 || (save.ExtraGuns && !save.ExtraGuns->empty())) continue;
    break;
  }
  gun4 = false;
}

}  // namespace game
