#pragma once
// The controller of the board screen: loads the board's pools and tables and
// completes the player state when it is made, then runs the timed economy
// (free boxes, the big video box, queued boxes, the speed and income boosts)
// and the player's experience and level. Its AddCoins and AddDiamond are the
// wallet's (core/wallet.h), through which every balance changes.

#include <string>
#include <vector>

#include "core/tables/pool_records.h"
#include "core/tables/table_records.h"
#include "platform/res/picture.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/single_instance.h"
#include "platform/ui/image.h"

namespace game {

class BowsManager;
class DroppableSpace;
class SpacesManager;

class ComposeGameController
    : public platform::SingleInstance<ComposeGameController, platform::InstanceRule::LatestCreated, false> {
 public:
  static constexpr int kUnitCount = 40;
  static constexpr const char* kGameScreen = "demo";

  platform::Ref<SpacesManager> spacesManager;
  platform::Ref<BowsManager> bowsManager;

  ::game::SignInPool SignInPool;
  ::game::AirDropPool AirDropPool;
  ::game::QuickBuyPool QuickBuyPool;
  ::game::LuckyWheelPool LuckyWheelPool;
  ::game::FreeLevelUpPool FreeLevelUpPool;
  std::string freeGiftPool;
  std::string PlayerLevelData;
  std::vector<FreeGiftInfo> freeGiftInfo;
  std::vector<PlayerLevelsInfo> playerLevelsInfo;
  std::vector<platform::PictureRef> Sprite_Gun;

  int NowMaxExp = 0;
  float Discount = 1;
  int freeNum = 0;
  int freeBigNum = 0;
  bool gun1 = false;
  bool gunBig1 = false;
  bool gun4 = false;
  float FreeGiftTime = 0;
  float FreeBigGiftTime = 0;

  // The pending free level-up offer (read by the level-up panel).
  int LeftId = 0;
  int RightId = 0;
  platform::Ref<DroppableSpace> occuedSpace;
  bool isStoreBuy = false;

  // The reward waiting in the reward popup; the quick-buy price.
  double CoinCount = 0;
  std::string CoinCountStr;
  int DiamondCount = 0;
  std::string DiamondCountStr;
  double nowBuyMoney = 0;

  // Shared screen parts (layout fields).
  std::vector<platform::Ref<platform::Node>> PanelList;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("recyleButtonImage", &ComposeGameController::recyleButtonImage),
                               platform::FieldOf("ParticlePool", &ComposeGameController::ParticlePool),
                               platform::FieldOf("coinsImage", &ComposeGameController::coinsImage),
                               platform::FieldOf("diamondImage", &ComposeGameController::diamondImage),
                               platform::FieldOf("ComposeParticle", &ComposeGameController::ComposeParticle),
                               platform::FieldOf("OpenBoxParticle", &ComposeGameController::OpenBoxParticle),
                               platform::FieldOf("RecoverParticle", &ComposeGameController::RecoverParticle),
                               platform::FieldOf("BolingbolingParticle", &ComposeGameController::BolingbolingParticle),
                               platform::FieldOf("DiamondParticle", &ComposeGameController::DiamondParticle),
                               platform::FieldOf("CoinsParticle", &ComposeGameController::CoinsParticle),
                               platform::FieldOf("DropCoinsParticle", &ComposeGameController::DropCoinsParticle),
                               platform::FieldOf("PanelList", &ComposeGameController::PanelList));
  }

  platform::Ref<platform::Image> recyleButtonImage;
  platform::Ref<platform::Node> ParticlePool;
  platform::Ref<platform::Node> coinsImage;
  platform::Ref<platform::Node> diamondImage;
  platform::Ref<platform::Node> ComposeParticle;
  platform::Ref<platform::Node> OpenBoxParticle;
  platform::Ref<platform::Node> RecoverParticle;
  platform::Ref<platform::Node> BolingbolingParticle;
  platform::Ref<platform::Node> DiamondParticle;
  platform::Ref<platform::Node> CoinsParticle;
  platform::Ref<platform::Node> DropCoinsParticle;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

  void AddCoins(double coin);
  void AddDiamond(int diamond);

  void ChangeSpeed(float num);
  void StartSpeedTime();
  void StopSpeedTime();
  // A speed boost won (the wheel's speed prize, the speed button's video):
  // `seconds` more of speed 2, counted down from now and shown on the button.
  void AddSpeedBoost(float seconds);
  void StartIncomeTime();
  void StopIncomeTime();

  void GetMaxExp();
  void AddExp(int exp);
  void GetFreshDiscount();

  void AddFreeGuns();
  void AddOneBigBox();
  void AddFreeBigGuns();
  bool CanOpenBigBox() const;
  void Add4Guns(int boxIndex);

  float GetTimeMoney(float second) const;
  void PlayDropJinbi(bool IsOpen);
  platform::Node* CloneParToPlay(const std::string& name, platform::Node* origin, float time, platform::Vec2 position);

  bool HasFreeSlot() const;

 private:
  platform::Sequence SpeedLoop();
  platform::Sequence IncomeLoop();
  platform::Sequence FirstBigBoxWait();
  platform::Sequence FreeGunsLoop();
  platform::Sequence BigBoxLoop();
  platform::Sequence QueuedBoxesLoop(int boxIndex);
  platform::Sequence CoinShakeLater(bool isOpen);
  const FreeGiftInfo& FreeGiftRow() const;
  const AirDropData& AirDropRow() const;
};

}  // namespace game
