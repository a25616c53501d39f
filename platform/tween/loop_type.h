#pragma once

namespace platform {

// How a tween with several loops starts each new loop: from its start again,
// or running back the way it came (there and back counts as two loops).
enum class LoopType { Restart, Yoyo };

}  // namespace platform
