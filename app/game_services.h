#pragma once
// Connects the game's subsystems where one reaches another through a seam
// (the ad hub's reporting calls go to the reporting client).

namespace app {

void ConnectGameServices();

}  // namespace app
