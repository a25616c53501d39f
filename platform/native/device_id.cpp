/*
 * Reads the device id from its file, or falls back to a temporary one.
 */
#include "platform/native/device_id.h"

#include "platform/native/persistent_id.h"
#include "platform/runtime/app_paths.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/local_files.h"

namespace platform {

std::string DeviceUniqueIdentifier() {
  try {
    return PersistentRandomId(PrivateDataDirectory() / "device-id");
  } catch (const FileError& error) {
    ReportFailure("device id", error.what());
    // Static, so repeated failures return the same id throughout the run.
    static const std::string for_this_run = NewRandomId();
    return for_this_run;
  }
}

}  // namespace platform
