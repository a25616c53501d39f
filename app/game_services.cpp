#include "app/game_services.h"

#include "ads/ad_manager.h"
#include "ads/ad_reporting.h"
#include "core/language_texts.h"
#include "core/no_advert_tip.h"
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

}  // namespace

void ConnectGameServices() {
  game::SetAdReportingLookup([]() -> game::IAdReporting* { return game::LogServerManager::Instance(); });

  static AdPlayerVideoSource video_source;
  game::RewardedVideoSource::Install([]() -> game::IRewardedVideoSource* { return &video_source; });

  game::LanguageTexts::Install([](const std::string& key) { return game::PanelManager::Instance()->GetStrLanguage(key); });
  game::NoAdvertTip::Install(
      [] { game::TipsManager::Instance()->TipsString(game::TipsType::NotLoadAD); });

  game::TipsHooks::Current().showVideo = [](int rvID) { game::AdManager::Instance()->ShowVideo(rvID); };
}

}  // namespace app
