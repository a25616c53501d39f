#include "app/game_services.h"

#include "ads/ad_manager.h"
#include "ads/ad_reporting.h"
#include "core/com_audio.h"
#include "core/effect_player_pool.h"
#include "core/language_texts.h"
#include "core/no_advert_tip.h"
#include "core/object_pool.h"
#include "core/panel_manager.h"
#include "core/rewarded_video_source.h"
#include "panels/tips_hooks.h"
#include "panels/tips_manager.h"
#include "reporting/log_server_manager.h"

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

}  // namespace

void ConnectGameServices() {
  game::SetAdReportingLookup([]() -> game::IAdReporting* { return game::LogServerManager::Instance(); });

  static AdPlayerVideoSource video_source;
  game::RewardedVideoSource::Install([]() -> game::IRewardedVideoSource* { return &video_source; });

  game::LanguageTexts::Install([](const std::string& key) { return game::PanelManager::Instance()->GetStrLanguage(key); });
  game::NoAdvertTip::Install(
      [] { game::TipsManager::Instance()->TipsString(game::TipsType::NotLoadAD); });

  static PooledEffectPlayers effect_players;
  game::SetEffectPlayerPoolLookup([]() -> game::EffectPlayerPool* { return &effect_players; });

  game::TipsHooks& tips = game::TipsHooks::Current();
  tips.showVideo = [](int rvID) { game::AdManager::Instance()->ShowVideo(rvID); };
  tips.playErrorSound = [] { game::ComAudio::Instance()->PlaySound(game::AudioType::Error, 1.0f); };
}

}  // namespace app
