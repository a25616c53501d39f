/*
 * Returns the version text that the build supplies as a macro.
 */
#include "platform/native/app_version.h"

namespace platform {

std::string ApplicationVersion() { return TARNVALE_VERSION; }

}  // namespace platform
