#include "app/game_services.h"

#include "ads/ad_manager.h"
#include "ads/ad_reporting.h"
#include "board/board_services.h"
#include "core/com_audio.h"
#include "core/com_panel_type.h"
#include "core/effect_player_pool.h"
#include "core/game_context.h"
#include "core/game_manager.h"
#include "core/object_pool.h"
#include "core/panel_manager.h"
#include "core/panel_templates.h"
#include "core/resource_mananger.h"
#include "core/rewarded_video_source.h"
#include "core/save_manager_com.h"
#include "core/tables/property_manager.h"
#include "mainscreen/hud_registration.h"
#include "panels/feature_panels_registration.h"
#include "panels/gift_box_panel.h"
#include "panels/tips_hooks.h"
#include "panels/tips_manager.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/single_instance.h"
#include "reporting/log_server_manager.h"
#include "weather/weather_getter.h"

#include <optional>
#include <string>
#include <string_view>

namespace app {
namespace {

// The ad hub's player, asked through the interface the UI routines poll.
class AdPlayerVideoSource final : public game::IRewardedVideoSource {
 public:
  bool IsgetVideo(int index) override {
    game::AdManager* ads = game::AdManager::ExistingInstance();
    return ads && ads->AdPlayer && ads->AdPlayer->IsgetVideo(index);
  }
};

// Sound players come from the object pool, as other short-lived objects do.
class PooledEffectPlayers final : public game::EffectPlayerPool {
 public:
  platform::Node* CreateObject(const std::string& key, const platform::TemplateRef& original, platform::Node* parent,
                               float lifetime) override {
    return game::ObjectPool::Instance()->CreateObject(key, original, parent, lifetime);
  }
};

// The board names the panel it opens; the panel stack takes its kind.
std::optional<game::ComPanelType> PanelKindNamed(std::string_view name) {
  for (int kind = 0; kind <= static_cast<int>(game::ComPanelType::ComposeUIManager); ++kind) {
    if (game::ToString(static_cast<game::ComPanelType>(kind)) == name) return static_cast<game::ComPanelType>(kind);
  }
  return std::nullopt;
}

void ConnectBoard(game::BoardServices& board) {
  board.pushPanel = [](std::string_view name) {
    if (auto kind = PanelKindNamed(name)) {
      game::PanelManager::Instance()->PushPanel(*kind);
    } else {
      platform::ReportFailure("board", "no panel kind named \"" + std::string(name) + "\"");
    }
  };
  board.popPanel = [] { game::PanelManager::Instance()->PopPanel(); };
  board.clearPanelsAndPool = [] {
    game::PanelManager::Instance()->ClearAll();
    game::ObjectPool::Instance()->ClearAll();
  };
  board.playSound = [](int id) { game::ComAudio::Instance()->PlaySound(static_cast<game::AudioType>(id), 1.0f); };
  board.takePooled = [](const std::string& name, const platform::Node& origin, float lifetime, platform::Node* parent) {
    return game::ObjectPool::Instance()->CreateObject(name, &origin, parent, lifetime);
  };
  board.isVideoReady = [] {
    game::AdManager* ads = game::AdManager::ExistingInstance();
    return ads && ads->AdPlayer && ads->AdPlayer->IsgetVideo(0);
  };
  // The panel opens empty; the box's unit, slot and box are its offer.
  board.openGiftBoxPanel = [](int unitIndex, game::DroppableSpace* space, game::BoxScript* box) {
    game::PanelBase* opened = game::PanelManager::Instance()->PushPanel(game::ComPanelType::GiftBoxPanel);
    if (auto* panel = dynamic_cast<game::GiftBoxPanel*>(opened)) {
      panel->SetData(unitIndex, space, box);
    } else {
      platform::ReportFailure("board", "the gift box panel could not be opened");
    }
  };
}

// A service on a holder node of its own name, kept across screens.
template <class Service>
void MakeService(const char* holderName) {
  platform::Node::Create(holderName)->AddComponent<Service>();
}

}  // namespace

game::GameContext& MakeGameContext(platform::Runtime& runtime) {
  platform::Runtime::Use use(runtime);
  // The core's services, in the order the context declares them.
  game::GameContext& context = runtime.EmplaceExtension<game::GameContext>();
  // The parts of the folders above core, in this order.
  context.Part<game::PanelTemplates>();
  game::BoardServices& board = context.Part<game::BoardServices>();
  game::TipsHooks& tips = context.Part<game::TipsHooks>();
  AdPlayerVideoSource& video_source = context.Part<AdPlayerVideoSource>();
  PooledEffectPlayers& effect_players = context.Part<PooledEffectPlayers>();

  game::SetAdReportingLookup([]() -> game::IAdReporting* { return game::LogServerManager::Instance(); });
  context.rewardedVideoSource = [&video_source]() -> game::IRewardedVideoSource* { return &video_source; };
  context.languageTexts = [](const std::string& key) { return game::PanelManager::Instance()->GetStrLanguage(key); };
  context.noAdvertTip = [] { game::TipsManager::Instance()->TipsString(game::TipsType::NotLoadAD); };
  context.stayingTip = [](const std::string& key) { game::TipsManager::Instance()->TipsStay(key); };
  context.effectPlayerPool = [&effect_players]() -> game::EffectPlayerPool* { return &effect_players; };

  tips.showVideo = [](int rvID) { game::AdManager::Instance()->ShowVideo(rvID); };
  tips.playErrorSound = [] { game::ComAudio::Instance()->PlaySound(game::AudioType::Error, 1.0f); };

  ConnectBoard(board);
  game::AddFeaturePanelTemplates();
  game::RegisterRewardPanelTemplates();
  return context;
}

void StartGame(platform::Runtime& runtime) {
  platform::Runtime::Use use(runtime);
  if (platform::AreSingleInstancesMadeUpFront(runtime)) throw platform::ProgrammingError("the game is started already");
  game::GameContext& context = game::GameContext::Of(runtime);
  // The order the game's services are made in, each awake before the next is
  // made. The save manager comes first: it writes the save file on a first
  // start and loads the player record, which every later one may read.
  MakeService<game::SaveManagerCom>("SaveManager");
  MakeService<game::GameManager>("GameManager");
  context.properties.Load();
  MakeService<game::LogServerManager>("LogServerManager");
  MakeService<game::AdManager>("AdManager");
  MakeService<game::ResourceMananger>("ResourceMananger");
  MakeService<game::ObjectPool>("ObjectPool");
  MakeService<game::PanelManager>("PanelManager");
  MakeService<game::ComAudio>("ComAudio");
  MakeService<game::TipsManager>("TipsManager");
  MakeService<game::WeatherGetter>("WeatherGetter");
  platform::SingleInstancesMadeUpFront(runtime);
  runtime.Scenes().LoadScene(kStartScreen);
}

}  // namespace app
