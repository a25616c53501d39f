/*
 * Moves four clouds sideways in separate repeating loops driven by one table. OnEnable puts them
 * at their start positions and SetCloutLv starts the loops, whatever type it is given.
 */
#include "weather/cloud_manager.h"

#include "platform/runtime/node.h"
#include "platform/tween/tween.h"

namespace game {
namespace {

struct Drift {
  platform::Ref<platform::Node> CloudManager::*cloud;
  platform::Vec2 start;
  float awayX;
  float awaySeconds;
  float jumpX;
  float backSeconds;
  float pause;
};

// CloudSmall goes from x -453 to -722 in 8 s, jumps to 722, returns to -453 in 35 s and rests 2 s:
// a 45 s round.
constexpr Drift kDrifts[] = {
    {&CloudManager::CloudSmall, {-453, 550}, -722, 8, 722, 35, 2},
    {&CloudManager::CloudMiddle, {139, 568}, -795, 41, 818, 30, 0},
    {&CloudManager::CloudBig, {-284, 320}, -964, 45, 979, 85, 0},
    {&CloudManager::CloudBig1, {521, 383}, -970, 100, 979, 25, 0},
};

}  // namespace

void CloudManager::OnEnable() {
  for (const Drift& drift : kDrifts) {
    if (platform::Node* cloud = (this->*drift.cloud).Get()) cloud->rect.anchoredPosition = drift.start;
  }
}

void CloudManager::SetCloutLv(CloudType /*type*/) {
  for (const Drift& drift : kDrifts) {
    platform::Node* cloud = (this->*drift.cloud).Get();
    if (!cloud) continue;
    // Ends the earlier loop first; otherwise two would move the same cloud after a repeated call.
    platform::Tween::KillTweensOf(cloud);
    auto loop = platform::TweenSequence::Create();
    loop.Append(platform::Tween::AnchorPosX(cloud, drift.awayX, drift.awaySeconds))
        .AppendCallback([cloud, x = drift.jumpX] { cloud->rect.anchoredPosition.x = x; })
        .Append(platform::Tween::AnchorPosX(cloud, drift.start.x, drift.backSeconds));
    if (drift.pause > 0) loop.AppendInterval(drift.pause);
    loop.SetLoops(-1).SetTarget(cloud);
  }
}

}  // namespace game
