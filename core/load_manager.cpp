/*
 * Drives the loading screen. A short sequence starts the background load and stores it only if it
 * has not failed; from then on each Update advances the figure and, at its end, releases the new
 * screen.
 */
#include "core/load_manager.h"

#include "core/game_manager.h"
#include "core/loading_figure.h"
#include "core/resource_mananger.h"
#include "platform/runtime/runtime.h"

namespace game {
namespace {

constexpr double kDelayBeforeLoading = 0.1;

}  // namespace

void LoadManager::Start() { StartSequence("BeginLoad", BeginLoad()); }

platform::Sequence LoadManager::BeginLoad() {
  co_await platform::Wait(kDelayBeforeLoading);
  auto load = platform::Runtime::Current().Scenes().LoadSceneAsync(GameManager::sceneName());
  load->SetAllowActivation(false);
  // A screen that cannot be built has been reported; the figure stays put.
  if (!load->Failed()) load_ = std::move(load);
}

void LoadManager::Update() {
  if (!load_) return;
  // Either service may be absent; the step is then chosen as if nothing were registering and the
  // game were not being entered directly.
  const ResourceMananger* resources = ResourceMananger::ExistingInstance();
  const GameManager* game = GameManager::ExistingInstance();
  const float step = LoadingStep(resources ? resources->LoadingCount : 0, game && game->isEnterGame);
  const LoadingFrame frame = AdvanceLoadingFigure(nowProcess, load_->Progress(), step);
  if (platform::Text* text = ProgressSliderText.Get()) text->SetText(frame.text);
  if (frame.reached_end) {
    load_->SetAllowActivation(true);
    // Dropping the load makes later Updates return at once, so the figure, just set back to 0,
    // does not climb again.
    load_.reset();
  }
}

}  // namespace game
