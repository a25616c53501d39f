#pragma once
// Makes the game of one runtime: its context (core/game_context.h) with
// every service in order, and the seams where one subsystem reaches another
// connected (the ad hub's reporting calls go to the reporting client, the
// board opens panels through the panel stack, ...). The game and every test
// of the whole game make it the same way, once per runtime, before the first
// screen opens.

namespace platform {
class Runtime;
}

namespace game {
class GameContext;
}

namespace app {

game::GameContext& MakeGameContext(platform::Runtime& runtime);

}  // namespace app
