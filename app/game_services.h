#pragma once
// Makes the game of one runtime: its context (core/game_context.h) with
// every service in order, and the seams where one subsystem reaches another
// connected (the ad hub's reporting calls go to the reporting client, the
// board opens panels through the panel stack, ...). The game and every test
// of the whole game make it the same way, once per runtime, before the first
// screen opens.
//
// StartGame then starts it: the services that are screen objects (the save
// manager, the game manager, the panel stack, audio, ...) are made in one
// order written there, kept across screens, the player record loaded by the
// first of them; then the start-up screen opens. No service is found or made
// on first use after that, whatever the screens' layouts hold.

namespace platform {
class Runtime;
}

namespace game {
class GameContext;
}

namespace app {

game::GameContext& MakeGameContext(platform::Runtime& runtime);

// The first screen of the game.
inline constexpr const char* kStartScreen = "StartScene";

// Makes the runtime's services in order (after MakeGameContext, once the
// settings, the data folder and the private data directory are set) and
// opens the start-up screen at the end of the next frame.
void StartGame(platform::Runtime& runtime);

}  // namespace app
