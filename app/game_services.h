#pragma once
// Connects the game's subsystems where one reaches another through a seam
// (the ad hub's reporting calls go to the reporting client).

namespace app {

void ConnectGameServices();
// Back to every seam's own default (tests that connected the services).
void DisconnectGameServices();

}  // namespace app
