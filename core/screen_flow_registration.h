#pragma once
// Registers the screen-flow, resource and small interface components with
// the template loader: SwitchScene, LoadManager, ResourceMananger, Resource,
// ObjectPool, DontDestroy, DestroySelf, LoadingRotate, SubScroll,
// SetTextValue, SliderBlood, EventTriggleList, WaitSomeTimeChangeSelfName.

namespace platform {
class ComponentRegistry;
}

namespace game {

void RegisterScreenFlowComponents(platform::ComponentRegistry& registry);

}  // namespace game
